// Needle file lying on a pale grey-green table, seen from above and a little
// in front. The cut blade is at the left, the round handle at the right.
// Units are millimetres.

#version 3.7;
#include "tools-b.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Studio_Radiosity(50)
}

// ---- camera ----------------------------------------------------------------
// Image is 800 x 435. The file is ~165 mm long and should fill most of the
// width, so the frame is about 195 mm wide at the subject.
camera {
  perspective
  location <0, 330, -250>
  look_at  <2, 0, -1>
  right x * 800 / 435
  up y
  angle 25.5
}

sky_sphere { Studio_Sky }

// Big overhead softbox behind the file: its reflection is what makes the
// blade teeth sparkle and the handle read as a polished rod.
Softbox(<0, 380, 300>, <0, 0, 0>, 420, 160, 0.55, 5)
// Key light from the upper left, low enough to lay a soft shadow beside the file.
Softbox(<-260, 300, 180>, <0, 0, 0>, 110, 110, 0.45, 6)
// Weak fill from the camera side so the front edge of the handle is not black.
Softbox(<250, 260, -300>, <0, 0, 0>, 200, 200, 0.25, 3)

Table_Floor(srgb <0.80, 0.85, 0.77>)

// ---- the file --------------------------------------------------------------
// One bar of steel: a flat blade of even width that narrows only over its
// last few centimetres to the tip, a short plain shoulder, and a round
// handle that is knurled for the fingers.
#declare Blade_Half_W = 3.8;    // half width of the flat blade
#declare Blade_Half_T = 0.95;   // half thickness of the flat blade
#declare Shank_R      = 2.6;    // radius of the round handle
#declare Tip_X        = -82;
#declare Taper_X      = -60;    // the blade starts to narrow here
#declare Cut_End_X    = -12;    // teeth stop here; the rest of the blade is plain
#declare Neck_X       = 2;      // blade becomes round here
#declare End_X        = 84;

// File teeth: an upcut and an overcut crossing at an angle, each a row of
// leaning ridges. Every ridge shades from a dark root up to a bright crest
// so that the crossing rows draw a clear diamond grid; pitch and contrast
// are well above a real needle file's so that the cut reads at this size.
#declare Pitch_Up   = 1.45;
#declare Pitch_Over = 1.30;
#declare Ang_Up     = 62;
#declare Ang_Over   = -45;
#declare F_Ridge_Up = function(X, Z) {
  (X * cos(radians(Ang_Up)) + Z * sin(radians(Ang_Up))) / Pitch_Up
}
#declare F_Ridge_Over = function(X, Z) {
  (X * cos(radians(Ang_Over)) + Z * sin(radians(Ang_Over))) / Pitch_Over
}
// 0 in the root of either cut, rising to 1 on a tooth's crest.
#declare F_Teeth = function(X, Y, Z) {
  min(F_Ridge_Up(X, Z) - floor(F_Ridge_Up(X, Z)),
      F_Ridge_Over(X, Z) - floor(F_Ridge_Over(X, Z)))
}

#declare T_Cut = texture {
  pigment {
    function { F_Teeth(x, y, z) }
    color_map {
      [0.00 srgb <0.04, 0.04, 0.05>]
      [0.20 srgb <0.10, 0.10, 0.11>]
      [0.35 srgb <0.30, 0.31, 0.33>]
      [0.80 srgb <0.52, 0.53, 0.56>]
      [1.00 srgb <0.36, 0.37, 0.39>]
    }
  }
  normal { function { F_Teeth(x, y, z) } 0.6 accuracy 0.02 }
  finish { F_Dark_Steel specular 0.6 roughness 0.015 reflection { 0.06, 0.25 metallic } }
}
#declare T_Blade_Plain = texture {
  pigment { color srgb <0.36, 0.37, 0.40> }
  normal  { bumps 0.08 scale <3, 0.05, 0.05> }   // ground along its length
  finish  { F_Dark_Steel }
}
#declare T_Shank = texture {
  pigment { color rgb <0.42, 0.43, 0.45> }
  normal  { bumps 0.06 scale <2, 0.05, 0.05> }   // turned along its length
  finish  { F_Bright_Steel diffuse 0.2 reflection { 0.45, 0.65 metallic } }
}

// Diamond knurl on the grip, so that fingers don't slip: two helical sets
// of grooves wrapped round the x axis, shaded like the teeth so that the
// pattern shows in the picture and not only in highlights.
#declare Knurl_Pitch = 1.05;
#declare F_Helix_A = function(X, Y, Z) { (X + atan2(Z, Y) * Shank_R) / Knurl_Pitch }
#declare F_Helix_B = function(X, Y, Z) { (X - atan2(Z, Y) * Shank_R) / Knurl_Pitch }
#declare F_Knurl = function(X, Y, Z) {
  min(abs(2 * (F_Helix_A(X, Y, Z) - floor(F_Helix_A(X, Y, Z))) - 1),
      abs(2 * (F_Helix_B(X, Y, Z) - floor(F_Helix_B(X, Y, Z))) - 1))
}
#declare T_Knurl = texture {
  pigment {
    function { F_Knurl(x, y, z) }
    color_map {
      [0.00 rgb <0.10, 0.10, 0.105>]
      [0.30 rgb <0.32, 0.325, 0.335>]
      [1.00 rgb <0.62, 0.63, 0.65>]
    }
  }
  normal { function { F_Knurl(x, y, z) } 0.5 accuracy 0.02 }
  finish { F_Bright_Steel diffuse 0.45 reflection { 0.35, 0.55 metallic } }
}

// Blade outline seen from above. Along the cut the edges are toothed too,
// which shows as a fine serration against the table.
#declare Edge_Pitch = 1.1;
#declare Edge_D     = 0.28;
#declare Edge_From  = Taper_X + 2;
#declare Edge_N     = floor((Cut_End_X - Edge_From) / Edge_Pitch);
#declare Blade_Outline = prism {
  linear_sweep
  linear_spline
  -Blade_Half_T, Blade_Half_T,
  4 * Edge_N + 22,
  // rounded narrow tip and the taper up to full width
  <Tip_X, 0.0>,
  <Tip_X + 0.3, 0.75>,
  <Tip_X + 1.2, 1.15>,
  <Tip_X + 6, 1.65>,
  <Tip_X + 12, 2.25>,
  <Tip_X + 17, 2.8>,
  <Taper_X, Blade_Half_W - 0.1>,
  #for (I, 0, Edge_N - 1)
    <Edge_From + I * Edge_Pitch, Blade_Half_W>,
    <Edge_From + (I + 0.75) * Edge_Pitch, Blade_Half_W - Edge_D>,
  #end
  // plain shoulder, pinched in to meet the round handle
  <Cut_End_X, Blade_Half_W>,
  <-4, Blade_Half_W>,
  <0, Blade_Half_W - 0.4>,
  <Neck_X + 3, Shank_R - 0.4>,
  <Neck_X + 3, -Shank_R + 0.4>,
  <0, -Blade_Half_W + 0.4>,
  <-4, -Blade_Half_W>,
  <Cut_End_X, -Blade_Half_W>,
  #for (I, Edge_N - 1, 0, -1)
    <Edge_From + (I + 0.75) * Edge_Pitch, -Blade_Half_W + Edge_D>,
    <Edge_From + I * Edge_Pitch, -Blade_Half_W>,
  #end
  <Taper_X, -Blade_Half_W + 0.1>,
  <Tip_X + 17, -2.8>,
  <Tip_X + 12, -2.25>,
  <Tip_X + 6, -1.65>,
  <Tip_X + 1.2, -1.15>,
  <Tip_X + 0.3, -0.75>,
  <Tip_X, 0.0>
}
#declare Blade = intersection {
  object { Blade_Outline }
  // the blade also thins toward the tip, and its long edges are eased
  plane { y, 0 rotate z * 1.6 translate <Taper_X, Blade_Half_T, 0> }
  plane { -y, 0 rotate z * -1.6 translate <Taper_X, -Blade_Half_T, 0> }
}

#declare File = union {
  // toothed part
  intersection {
    object { Blade }
    plane { x, Cut_End_X }
    texture { T_Cut }
  }
  // plain part of the blade up to the neck
  intersection {
    object { Blade }
    plane { -x, -Cut_End_X }
    texture { T_Blade_Plain }
  }
  // forged neck: the round shank closes over the end of the flat blade in
  // a long smooth nose
  intersection {
    sphere { 0, 1 scale <9, Shank_R, Shank_R> }
    plane { x, 0 }
    translate x * (Neck_X + 8)
    texture { T_Shank }
  }
  // the handle: a plain collar, the long knurled grip, a plain end
  cylinder {
    <Neck_X + 8, 0, 0>, <16, 0, 0>, Shank_R
    texture { T_Shank }
  }
  torus { Shank_R - 0.12, 0.14 rotate z * 90 translate x * 16 texture { T_Shank } }
  cylinder {
    <16, 0, 0>, <77, 0, 0>, Shank_R
    texture { T_Knurl }
  }
  torus { Shank_R - 0.12, 0.14 rotate z * 90 translate x * 77 texture { T_Shank } }
  cylinder {
    <77, 0, 0>, <End_X - 1.5, 0, 0>, Shank_R
    texture { T_Shank }
  }
  // chamfered, slightly domed end
  intersection {
    sphere { 0, 1 scale <2.2, Shank_R, Shank_R> }
    plane { -x, 0 }
    translate x * (End_X - 1.5)
    texture { T_Shank }
  }
}

// Lies on the table touching it at the handle end and the tip: tilt so both
// rest on y = 0.
object {
  File
  rotate z * 0.66
  translate y * 1.44
  translate <1, 0, -2>
}
