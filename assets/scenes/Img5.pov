// Needle file lying on a pale grey-green table, seen from above and a little
// in front. The cut blade is at the left, the round handle at the right.
// Units are millimetres.
//
// What says "needle file" rather than "nail file" or "rasp" is the whole
// thing being one bar of steel: a flat blade with a coarse, regular crossed
// cut, of even width right back to a short forged shoulder and tapering only
// in its last third to the point, then a round knurled steel handle about as
// long as the blade.
// The picture is shown stretched and small, so the file is drawn a little
// stouter and its teeth coarser than a real one's: the cut has to read as
// rows of teeth, not as a grey sheen.

#version 3.7;
#include "tools-b.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Studio_Radiosity(50)
}

// ---- camera ----------------------------------------------------------------
// Image is 800 x 435. The file is 150 mm long and fills nearly the whole
// width. Seen steeply from above so the flat blade shows its full width.
camera {
  perspective
  location <0, 380, -150>
  look_at  <0, 0, 0>
  right x * 800 / 435
  up y
  angle 22.3
}

sky_sphere { Studio_Sky }

// Big overhead softbox behind the file: the handle mirrors it as a bright
// stripe along its top.
Softbox(<0, 380, 300>, <0, 0, 0>, 420, 160, 0.30, 5)
// Small key light from the tip's side and behind: it strikes the steep faces of
// the teeth, which look toward the tip, so every tooth gets a bright edge and
// the file throws a crisp shadow toward the camera and the handle.
Softbox(<-300, 320, 200>, <0, 0, 0>, 50, 50, 0.85, 6)
// Weak fill from the camera side so the front of the handle is not black.
Softbox(<250, 260, -300>, <0, 0, 0>, 200, 200, 0.14, 3)

// A white card above the camera: the handle mirrors it as a second, broad
// light band on its front, so that the round steel reads bright against the
// pale table instead of as a grey rod. It lights nothing.
box {
  <-200, -60, 0>, <200, 60, 1>
  pigment { rgb 1 }
  finish { ambient 0 diffuse 0 emission 2.2 }
  rotate x * 60
  translate <0, 460, -60>
  no_shadow
  no_image
  no_radiosity
}

Table_Floor(srgb <0.80, 0.85, 0.77>)

// ---- the file --------------------------------------------------------------
// Local frame: axis along x, tip at -x, handle end at +x, flat faces up.
#declare Tip_X        = -75;
#declare Taper_X      = -50;    // the blade keeps its width from here back
#declare Cut_End_X    = -13;    // teeth stop here; a short plain strip follows
#declare Shoulder_X   = -9;     // blade starts to swell into the shank
#declare Shank_X      = -1;     // full round shank from here
#declare End_X        = 75;

#declare Blade_Half_W = 3.1;    // a 6 mm wide flat blade
#declare Blade_Half_T = 0.8;    // 1.6 mm thick
#declare Tip_Half_W   = 0.65;
#declare Tip_Half_T   = 0.45;
#declare Shank_R      = 2.5;    // handle a little narrower than the blade

// File teeth: an overcut across the blade at 45 degrees crossed by a steeper
// upcut, each a row of leaning ridges. A tooth stands where both ridges do;
// its steep cutting face looks toward the tip, which leads on the push
// stroke.
#declare Pitch_Up   = 1.25;
#declare Pitch_Over = 1.40;
#declare Ang_Up     = 15;       // from the blade's axis to the ridge's normal
#declare Ang_Over   = -45;
#declare F_Row_Up = function(X, Z) {
  (X * cos(radians(Ang_Up)) + Z * sin(radians(Ang_Up))) / Pitch_Up
}
#declare F_Row_Over = function(X, Z) {
  (X * cos(radians(Ang_Over)) + Z * sin(radians(Ang_Over))) / Pitch_Over
}
// one ridge's profile across its row: a steep face toward the tip, then a
// long back sloping down toward the handle
#declare F_Ridge = function(T) {
  min((T - floor(T)) / 0.25, (1 - (T - floor(T))) / 0.75)
}
// 0 in the root of either cut, rising to 1 on a tooth's crest. The overcut
// is cut deeper than the upcut, so its rows read as the stronger lines.
#declare F_Teeth = function(X, Y, Z) {
  min(0.30 + 0.70 * F_Ridge(F_Row_Up(X, Z)), F_Ridge(F_Row_Over(X, Z)))
}

#declare T_Cut = texture {
  pigment {
    function { F_Teeth(x, y, z) }
    color_map {
      [0.00 srgb <0.12, 0.125, 0.14>]
      [0.35 srgb <0.30, 0.305, 0.32>]
      [0.80 srgb <0.62, 0.625, 0.64>]
      [1.00 srgb <0.80, 0.805, 0.82>]
    }
  }
  normal { function { F_Teeth(x, y, z) } 0.6 accuracy 0.02 }
  finish { F_Dark_Steel specular 0.6 roughness 0.015 reflection { 0.05, 0.2 metallic } }
}
// the uncut strip and the edges are ground smooth along the length
#declare T_Blade_Plain = texture {
  pigment { color srgb <0.42, 0.43, 0.45> }
  normal  { bumps 0.05 scale <3, 0.04, 0.04> }
  finish  { F_Dark_Steel }
}
#declare T_Edge = texture {
  pigment { color srgb <0.55, 0.56, 0.58> }
  normal  { bumps 0.04 scale <3, 0.04, 0.04> }
  finish  { F_Dark_Steel diffuse 0.6 }
}
#declare T_Shank = texture {
  pigment { color rgb <0.75, 0.76, 0.78> }
  normal  { bumps 0.04 scale <2, 0.04, 0.04> }   // turned along its length
  finish  { F_Bright_Steel diffuse 0.45 reflection { 0.25, 0.45 metallic } }
}

// Diamond knurl on the grip, so that fingers don't slip: two helical sets of
// grooves wrapped round the axis. Each diamond's crest is polished bright,
// the grooves are dark.
#declare Knurl_Pitch = 1.0;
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

// Blade outline seen from above: straight parallel edges right back to the
// shoulder; toward the tip an even, slightly convex taper to a narrow rounded
// point. Built as one half, then mirrored.
#declare F_Half_W = function(X) {
  select(X - Taper_X,
    Tip_Half_W + (Blade_Half_W - Tip_Half_W)
                 * (1 - pow(1 - (X - Tip_X) / (Taper_X - Tip_X), 1.3)),
    Blade_Half_W)
}
#declare N_Arc   = 8;      // round tip: a quarter circle of radius Tip_Half_W
#declare N_Taper = 30;
#declare N_Half  = N_Arc + N_Taper + 1;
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
// a hair into the shoulder, so that no seam shows
#declare Half_Pts[K] = <Shoulder_X + 0.2, Blade_Half_W>;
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
// The faces are flat and parallel back from the taper; toward the tip they
// close in so that the point is thinner. Each piece of the blade wears its
// own texture: the cut on the faces, plain ground steel on the edges, so
// that the edges stay clean straight lines.
#declare Face_Tilt = degrees(atan2(Blade_Half_T - Tip_Half_T, Taper_X - Tip_X));
#macro Blade_Part(Face_Tex)
  intersection {
    object { Blade_Outline texture { T_Edge } }
    plane { y, 0 rotate z * Face_Tilt translate <Taper_X, Blade_Half_T, 0> texture { Face_Tex } }
    plane { -y, 0 rotate z * -Face_Tilt translate <Taper_X, -Blade_Half_T, 0> texture { Face_Tex } }
    plane { y, Blade_Half_T texture { Face_Tex } }
    plane { -y, Blade_Half_T texture { Face_Tex } }
  }
#end

// The forged shoulder: over a few millimetres the flat blade thickens and
// rounds off into the shank, its section going from a flat bar with crisp
// edges to a circle. Built as a mesh of rings, each a rounded rectangle whose
// half width, half thickness and corner radius ease from the blade's to the
// shank's. Points are spread evenly along each ring's perimeter.
#macro Rounded_Rect_Pt(W, T, R, Tr)
  // Tr in 0..1 walks once round, anticlockwise from the middle of the +z side
  #local Sd = T - R;
  #local Tp = W - R;
  #local Q = pi * R / 2;
  #local L = Tr * (4 * Sd + 4 * Tp + 4 * Q);
  #local P = <0, 0>;      // <z, y>
  #if (L < Sd)
    #local P = <W, L>;
  #else #local L = L - Sd;
  #if (L < Q)
    #local P = <Tp, Sd> + R * <cos(L / R), sin(L / R)>;
  #else #local L = L - Q;
  #if (L < 2 * Tp)
    #local P = <Tp - L, T>;
  #else #local L = L - 2 * Tp;
  #if (L < Q)
    #local P = <-Tp, Sd> + R * <cos(pi / 2 + L / R), sin(pi / 2 + L / R)>;
  #else #local L = L - Q;
  #if (L < 2 * Sd)
    #local P = <-W, Sd - L>;
  #else #local L = L - 2 * Sd;
  #if (L < Q)
    #local P = <-Tp, -Sd> + R * <cos(pi + L / R), sin(pi + L / R)>;
  #else #local L = L - Q;
  #if (L < 2 * Tp)
    #local P = <-Tp + L, -T>;
  #else #local L = L - 2 * Tp;
  #if (L < Q)
    #local P = <Tp, -Sd> + R * <cos(1.5 * pi + L / R), sin(1.5 * pi + L / R)>;
  #else #local L = L - Q;
    #local P = <W, -Sd + L>;
  #end #end #end #end #end #end #end #end
  P
#end
#declare Edge_R = 0.2;     // the blade's edges are ground almost square
#macro Shoulder_Ring_Pt(S, Tr)
  #local E = 0.5 - 0.5 * cos(pi * S);                 // eased 0..1
  #local W = Blade_Half_W + (Shank_R - Blade_Half_W) * E;
  #local T = Blade_Half_T + (Shank_R - Blade_Half_T) * E;
  #local R = Edge_R + (T - Edge_R) * E;
  #local P = Rounded_Rect_Pt(W, T, R, Tr);
  <Shoulder_X + (Shank_X - Shoulder_X) * S, P.v, P.u>
#end
#declare SU = 24;
#declare SV = 96;
#declare Shoulder = mesh2 {
  vertex_vectors {
    (SU + 1) * SV,
    #for (I, 0, SU)
      #for (J, 0, SV - 1)
        Shoulder_Ring_Pt(I / SU, J / SV),
      #end
    #end
  }
  normal_vectors {
    (SU + 1) * SV,
    #for (I, 0, SU)
      #for (J, 0, SV - 1)
        #local Du = Shoulder_Ring_Pt(min(I + 1, SU) / SU, J / SV)
                  - Shoulder_Ring_Pt(max(I - 1, 0) / SU, J / SV);
        #local Dv = Shoulder_Ring_Pt(I / SU, mod(J + 0.2 + SV, SV) / SV)
                  - Shoulder_Ring_Pt(I / SU, mod(J - 0.2 + SV, SV) / SV);
        #local N = vnormalize(vcross(Du, Dv));
        #local P = Shoulder_Ring_Pt(I / SU, J / SV);
        #if (vdot(N, <0, P.y, P.z>) < 0) #local N = -N; #end
        N,
      #end
    #end
  }
  face_indices {
    2 * SU * SV,
    #for (I, 0, SU - 1)
      #for (J, 0, SV - 1)
        #local A = I * SV + J;
        #local B = I * SV + mod(J + 1, SV);
        <A, B, B + SV>, <A, B + SV, A + SV>,
      #end
    #end
  }
}

#declare Collar_X = Shank_X + 7;     // plain turned collar before the knurl
#declare Plain_End_X = End_X - 6;    // plain end after it

#declare File = union {
  // the cut part, with a clean ground strip along each edge
  intersection {
    Blade_Part(T_Cut)
    plane { x, Cut_End_X texture { T_Edge } }
  }
  // plain part of the blade up to the shoulder
  intersection {
    Blade_Part(T_Blade_Plain)
    plane { -x, -Cut_End_X texture { T_Blade_Plain } }
  }
  // the shoulder keeps the blade's forged grey where it leaves the blade and
  // is turned bright toward the handle
  object {
    Shoulder
    texture {
      function { (x - Shoulder_X) / (Shank_X - Shoulder_X) }
      // no grain here: on the curved surface it would only sparkle
      texture_map {
        [0.15 pigment { color srgb <0.42, 0.43, 0.45> } finish { F_Dark_Steel }]
        [0.85 pigment { color rgb <0.75, 0.76, 0.78> }
              finish { F_Bright_Steel diffuse 0.45 reflection { 0.25, 0.45 metallic } }]
      }
    }
  }
  // the handle: a plain collar, the long knurled grip, a plain end
  cylinder { <Shank_X, 0, 0>, <Collar_X, 0, 0>, Shank_R texture { T_Shank } }
  torus { Shank_R - 0.1, 0.12 rotate z * 90 translate x * Collar_X texture { T_Shank } }
  cylinder { <Collar_X, 0, 0>, <Plain_End_X, 0, 0>, Shank_R texture { T_Knurl } }
  torus { Shank_R - 0.1, 0.12 rotate z * 90 translate x * Plain_End_X texture { T_Shank } }
  cylinder { <Plain_End_X, 0, 0>, <End_X - 1.0, 0, 0>, Shank_R texture { T_Shank } }
  // chamfered, slightly domed end
  intersection {
    sphere { 0, 1 scale <1.0, Shank_R, Shank_R> }
    plane { -x, 0 }
    translate x * (End_X - 1.0)
    texture { T_Shank }
  }
}

// Lies on the table touching it at the handle's end and at the tip: tilt so
// that both rest on y = 0.
#declare Tilt = degrees(atan2(Shank_R - Tip_Half_T, End_X - 1 - Tip_X));
object {
  File
  rotate z * Tilt
  translate y * (Shank_R + (End_X - 1) * sin(radians(Tilt)) - 0.05)
}
