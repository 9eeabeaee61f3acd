// Needle file lying on a pale grey-green table, seen from above and a little
// in front. The cut blade is at the left, the round handle at the right.
// Units are millimetres.
//
// What says "needle file" rather than "nail file" or "rasp" is the whole
// thing being one slim bar of steel, about 16 cm long: a flat blade about
// 5 mm wide with a fine, even crossed cut, and a round knurled steel handle
// a little shorter than the blade.

#version 3.7;
#include "tools-b.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Studio_Radiosity(50)
}

// ---- camera ----------------------------------------------------------------
// Image is 800 x 435. The file is 160 mm long and should fill most of the
// width, so the frame is about 185 mm wide at the subject.
camera {
  perspective
  location <0, 330, -250>
  look_at  <1, 0, -1>
  right x * 800 / 435
  up y
  angle 24.2
}

// A grey room for the steel to mirror, lighter overhead, so that the round
// handle shows a bright band on top and a darker one below it.
sky_sphere { Studio_Sky }

// Big overhead softbox behind the file: the handle mirrors it as a bright
// stripe along its top, and the tooth faces that lean back catch it.
Softbox(<0, 380, 300>, <0, 0, 0>, 420, 160, 0.50, 5)
// Key light from behind on the left, fairly low, so that the file throws a
// soft shadow forward onto the table, below it in the picture.
Softbox(<-200, 230, 330>, <0, 0, 0>, 90, 90, 0.55, 6)
// Weak fill from the camera side so the front of the handle is not black.
Softbox(<250, 260, -300>, <0, 0, 0>, 200, 200, 0.22, 3)

// A white card above the camera: the handle mirrors it as a second, broad
// light band on its front, so that the round steel reads bright against the
// pale table instead of as a grey rod. It lights nothing.
box {
  <-200, -60, 0>, <200, 60, 1>
  pigment { rgb 1 }
  finish { ambient 0 diffuse 0 emission 0.9 }
  rotate x * 50
  translate <0, 420, -120>
  no_shadow
  no_image
  no_radiosity
}

Table_Floor(srgb <0.80, 0.85, 0.77>)

// ---- the file --------------------------------------------------------------
// Local frame: axis along x, tip at -x, handle end at +x, flat faces up.
#declare Blade_Half_W = 2.5;    // a 5 mm wide flat blade
#declare Blade_Half_T = 0.65;   // 1.3 mm thick
#declare Shank_R      = 2.3;    // the handle is a little narrower than the blade
#declare Tip_X        = -80;
#declare Taper_X      = -62;    // the blade narrows from here to the tip
#declare Cut_End_X    = -11;    // teeth stop here; the rest of the blade is plain
#declare Neck_X       = -3;     // blade starts to turn round here
#declare Grip_X       = 6;      // full round handle from here
#declare End_X        = 80;

// File teeth: an overcut at 45 degrees crossed by a steeper upcut, each a row
// of leaning ridges. A tooth is where both ridges stand; its cutting face is
// steep and looks toward the tip, which leads on the push stroke. About 1.2 teeth a millimetre: far coarser than a real second cut, but
// as fine as the picture can draw cleanly at this size.
#declare Pitch_Up   = 0.78;
#declare Pitch_Over = 0.86;
#declare Ang_Up     = 18;       // from the blade's axis to the ridge's normal
#declare Ang_Over   = -45;
#declare F_Row_Up = function(X, Z) {
  (X * cos(radians(Ang_Up)) + Z * sin(radians(Ang_Up))) / Pitch_Up
}
#declare F_Row_Over = function(X, Z) {
  (X * cos(radians(Ang_Over)) + Z * sin(radians(Ang_Over))) / Pitch_Over
}
// one ridge's profile along x: a steep face toward the tip, then a long back
// sloping down toward the handle
#declare F_Ridge = function(T) {
  min((T - floor(T)) / 0.3, (1 - (T - floor(T))) / 0.7)
}
// 0 in the root of either cut, rising to 1 on a tooth's crest. The overcut
// is cut deeper than the upcut, so its rows read as the stronger lines.
#declare F_Teeth = function(X, Y, Z) {
  min(0.35 + 0.65 * F_Ridge(F_Row_Up(X, Z)), F_Ridge(F_Row_Over(X, Z)))
}

#declare T_Cut = texture {
  pigment {
    function { F_Teeth(x, y, z) }
    color_map {
      [0.00 srgb <0.17, 0.175, 0.19>]
      [0.45 srgb <0.40, 0.405, 0.42>]
      [1.00 srgb <0.74, 0.745, 0.76>]
    }
  }
  normal { function { F_Teeth(x, y, z) } 0.35 accuracy 0.01 }
  finish { F_Dark_Steel specular 0.7 roughness 0.01 reflection { 0.06, 0.22 metallic } }
}
// the uncut faces and the edges are ground smooth along the length
#declare T_Blade_Plain = texture {
  pigment { color srgb <0.40, 0.41, 0.43> }
  normal  { bumps 0.05 scale <3, 0.04, 0.04> }
  finish  { F_Dark_Steel }
}
#declare T_Edge = texture {
  pigment { color srgb <0.52, 0.53, 0.55> }
  normal  { bumps 0.04 scale <3, 0.04, 0.04> }
  finish  { F_Dark_Steel diffuse 0.6 }
}
#declare T_Shank = texture {
  pigment { color rgb <0.75, 0.76, 0.78> }
  normal  { bumps 0.04 scale <2, 0.04, 0.04> }   // turned along its length
  finish  { F_Bright_Steel diffuse 0.25 reflection { 0.45, 0.65 metallic } }
}

// Diamond knurl on the grip, so that fingers don't slip: two helical sets of
// grooves wrapped round the axis, pitched so that about seven diamonds show
// across the visible half of the handle. Each diamond's crest is polished
// bright, the grooves are dark.
#declare Knurl_Pitch = 1.1;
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
      [0.00 rgb <0.20, 0.20, 0.21>]
      [0.30 rgb <0.60, 0.605, 0.62>]
      [1.00 rgb <0.95, 0.96, 0.98>]
    }
  }
  normal { function { F_Knurl(x, y, z) } 0.45 accuracy 0.01 }
  finish { F_Bright_Steel diffuse 0.65 reflection { 0.30, 0.50 metallic } }
}

// Blade outline seen from above: straight parallel edges, an even taper to
// a narrow rounded tip, and at the other end a shoulder that narrows into the
// handle's nose. Built as one half, then mirrored.
#declare Tip_Half_W  = 0.75;
#declare Shoulder_X  = -7;
#declare Neck_Half_W = 1.75;
#declare F_Half_W = function(X) {
  select(X - Taper_X,
    Tip_Half_W + (Blade_Half_W - Tip_Half_W)
                 * (1 - pow(1 - (X - Tip_X) / (Taper_X - Tip_X), 2)),
    select(X - Shoulder_X,
      Blade_Half_W,
      Blade_Half_W - (Blade_Half_W - Neck_Half_W)
                     * (0.5 - 0.5 * cos(pi * min(1, (X - Shoulder_X) / (0 - Shoulder_X))))))
}
#declare N_Arc   = 8;      // round tip: a half circle of radius Tip_Half_W
#declare N_Taper = 30;
#declare N_Shoul = 12;
#declare N_Half  = N_Arc + N_Taper + N_Shoul + 2;
#declare Half_Pts = array[N_Half];
#declare K = 0;
#for (I, 0, N_Arc - 1)          // from the very tip round to the edge
  #declare A = (I / N_Arc) * pi / 2;
  #declare Half_Pts[K] = <Tip_X + Tip_Half_W * (1 - cos(A)), Tip_Half_W * sin(A)>;
  #declare K = K + 1;
#end
#for (I, 0, N_Taper - 1)
  #declare X = Tip_X + Tip_Half_W + (Taper_X - Tip_X - Tip_Half_W) * I / N_Taper;
  #declare Half_Pts[K] = <X, F_Half_W(X)>;
  #declare K = K + 1;
#end
#for (I, 0, N_Shoul)
  #declare X = Shoulder_X + (0 - Shoulder_X) * I / N_Shoul;
  #declare Half_Pts[K] = <X, F_Half_W(X)>;
  #declare K = K + 1;
#end
#declare Half_Pts[K] = <Grip_X, Neck_Half_W>;
#declare Blade_Outline = prism {
  linear_sweep
  linear_spline
  -5, 5,
  2 * N_Half,
  #for (I, 0, N_Half - 1)
    Half_Pts[I],
  #end
  #for (I, N_Half - 1, 1, -1)
    <Half_Pts[I].u, -Half_Pts[I].v>,
  #end
  Half_Pts[0]
}
// The faces are planes that close in a little toward the tip. Each piece of
// the blade wears its own texture: the cut on the faces, plain ground steel
// on the edges, so that the edges stay clean straight lines.
#macro Blade_Part(Face_Tex)
  intersection {
    object { Blade_Outline texture { T_Edge } }
    plane { y, 0 rotate z * 0.9 translate <Taper_X, Blade_Half_T, 0> texture { Face_Tex } }
    plane { -y, 0 rotate z * -0.9 translate <Taper_X, -Blade_Half_T, 0> texture { Face_Tex } }
    plane { y, Blade_Half_T texture { Face_Tex } }
    plane { -y, Blade_Half_T texture { Face_Tex } }
  }
#end

#declare File = union {
  // the cut part, with a clean ground strip along each edge
  intersection {
    Blade_Part(T_Cut)
    plane { x, Cut_End_X texture { T_Edge } }
  }
  // plain part of the blade up to the neck
  intersection {
    Blade_Part(T_Blade_Plain)
    plane { -x, -Cut_End_X texture { T_Blade_Plain } }
  }
  // forged neck: the round handle closes over the end of the flat blade in
  // a short smooth nose
  intersection {
    sphere { 0, 1 scale <Grip_X - Neck_X, Shank_R, Shank_R> }
    plane { x, 0 }
    translate x * Grip_X
    texture { T_Shank }
  }
  // the handle: a plain collar, the long knurled grip, a plain end
  cylinder { <Grip_X, 0, 0>, <Grip_X + 7, 0, 0>, Shank_R texture { T_Shank } }
  torus { Shank_R - 0.1, 0.12 rotate z * 90 translate x * (Grip_X + 7) texture { T_Shank } }
  cylinder { <Grip_X + 7, 0, 0>, <End_X - 7, 0, 0>, Shank_R texture { T_Knurl } }
  torus { Shank_R - 0.1, 0.12 rotate z * 90 translate x * (End_X - 7) texture { T_Shank } }
  cylinder { <End_X - 7, 0, 0>, <End_X - 1.2, 0, 0>, Shank_R texture { T_Shank } }
  // chamfered, slightly domed end
  intersection {
    sphere { 0, 1 scale <1.2, Shank_R, Shank_R> }
    plane { -x, 0 }
    translate x * (End_X - 1.2)
    texture { T_Shank }
  }
}

// Lies on the table touching it at the handle's end and at the tip: tilt so
// that both rest on y = 0.
#declare Tip_Low = 0.4;   // half thickness right at the tip
#declare Tilt = degrees(atan2(Shank_R - Tip_Low, End_X - 1 - Tip_X));
object {
  File
  rotate z * Tilt
  translate y * (Shank_R + (End_X - 1) * sin(radians(Tilt)) - 0.05)
  translate <1, 0, -2>
}
