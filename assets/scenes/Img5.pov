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
  angle 27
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
#declare Blade_Half_T = 0.85;   // half thickness of the flat blade
#declare Shank_R      = 2.4;    // radius of the round handle
#declare Tip_X        = -82;
#declare Cut_End_X    = -14;    // teeth stop here; the rest of the blade is plain
#declare Neck_X       = 2;      // blade becomes round here
#declare End_X        = 84;

// File teeth: an upcut and an overcut crossing at an angle, each a row of
// leaning sawtooth ridges. Pitch is exaggerated a little over a real needle
// file so that the cut still reads at this picture size.
#declare Pitch = 1.25;
#declare N_File_Teeth = normal {
  average
  normal_map {
    [1 gradient x 1.6 ramp_wave scale Pitch rotate y * 62]
    [1 gradient x 1.6 ramp_wave scale Pitch * 1.1 rotate y * -48]
  }
}
#declare P_File_Teeth = pigment {
  average
  pigment_map {
    [1 gradient x ramp_wave
       color_map { [0 srgb 0.10] [0.2 srgb 0.30] [0.8 srgb 0.40] [1 srgb 0.22] }
       scale Pitch rotate y * 62]
    [1 gradient x ramp_wave
       color_map { [0 srgb 0.10] [0.2 srgb 0.30] [0.8 srgb 0.40] [1 srgb 0.22] }
       scale Pitch * 1.1 rotate y * -48]
  }
}

#declare T_Cut = texture {
  pigment { P_File_Teeth }
  normal  { N_File_Teeth }
  finish  { F_Dark_Steel reflection { 0.10, 0.30 } }
}
#declare T_Blade_Plain = texture {
  pigment { color srgb <0.30, 0.31, 0.34> }
  normal  { N_Satin }
  finish  { F_Dark_Steel }
}
#declare T_Shank = texture {
  pigment { color rgb <0.55, 0.56, 0.58> }
  normal  { bumps 0.06 scale <2, 0.05, 0.05> }   // turned along its length
  finish  { F_Bright_Steel diffuse 0.15 reflection { 0.6, 0.8 metallic } }
}

// Diamond knurl on the grip part of the handle, so fingers don't slip.
// Two helical ridge sets wrapped around the x axis via a cylindrical mapping.
#declare Knurl_Pitch = 0.9;
#declare T_Knurl = texture {
  pigment { color rgb <0.50, 0.51, 0.53> }
  normal {
    average
    normal_map {
      [1 function { x / Knurl_Pitch + atan2(z, y) * Shank_R / Knurl_Pitch } 1.2 triangle_wave]
      [1 function { x / Knurl_Pitch - atan2(z, y) * Shank_R / Knurl_Pitch } 1.2 triangle_wave]
    }
  }
  finish { F_Bright_Steel diffuse 0.2 reflection { 0.4, 0.6 metallic } }
}

// Flat blade outline seen from above: narrow rounded tip on the left, widest
// just before the neck, then pinched in to meet the round shank.
#declare Blade = intersection {
  prism {
    cubic_spline
    -Blade_Half_T, Blade_Half_T,
    16,
    <Tip_X + 1, -1.0>,
    <Tip_X, 0.0>,
    <Tip_X + 1, 1.0>,
    <Tip_X + 6, 1.9>,
    <-40, 3.6>,
    <-16, 4.4>,
    <-6, 3.6>,
    <Neck_X + 3, 1.5>,
    <Neck_X + 3, -1.5>,
    <-6, -3.6>,
    <-16, -4.4>,
    <-40, -3.6>,
    <Tip_X + 6, -1.9>,
    <Tip_X + 1, -1.0>,
    <Tip_X, 0.0>,
    <Tip_X + 1, 1.0>
  }
  // the blade also thins toward the tip
  plane { y, 0 rotate z * 0.45 translate <Tip_X, Blade_Half_T * 0.62, 0> }
  plane { -y, 0 rotate z * -0.45 translate <Tip_X, -Blade_Half_T * 0.62, 0> }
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
    sphere { 0, 1 scale <8, Shank_R, Shank_R> }
    plane { x, 0 }
    translate x * (Neck_X + 7)
    texture { T_Shank }
  }
  // the handle: plain, then knurled, then plain again at the end
  cylinder {
    <Neck_X + 7, 0, 0>, <32, 0, 0>, Shank_R
    texture { T_Shank }
  }
  cylinder {
    <32, 0, 0>, <74, 0, 0>, Shank_R
    texture { T_Knurl }
  }
  cylinder {
    <74, 0, 0>, <End_X - 1.5, 0, 0>, Shank_R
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
  rotate z * 0.70
  translate y * 1.45
    translate <1, 0, -2>
}
