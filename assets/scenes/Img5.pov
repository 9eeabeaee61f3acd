// A needle file lying on pale grey-green paper, seen from above and in front.
// The cut blade is at the left, the round knurled handle at the right.
// Units are millimetres; the paper is the plane y = 0.
//
// What says "needle file" rather than "nail file" or "rasp" is the whole
// thing being one bar of steel: a flat blade with a fine double cut,
// of even width right back to a short forged shoulder and tapering only in
// its last third to the point, then a round knurled steel handle about as
// long as the blade.

#version 3.7;
#include "photo-b.inc"

PB_Settings(70, 0.7)

// ---- camera ----------------------------------------------------------------
// Image is 800 x 435. The file is 150 mm long and fills nearly the whole
// width. Seen from well above but at a slant, as a camera on a tripod at
// the table's edge sees it; the flat blade still shows most of its width.
// The lens's depth of field and vignette are left to the finish.
camera {
  perspective
  location <0, 345, -215>
  look_at  <0, 0, 0>
  right x * 800 / 435
  up y
  angle 22.3
}

PB_Room(<0.10, 0.10, 0.10>, <0.34, 0.34, 0.35>)

// One large strip softbox behind the table and off to the left, close
// enough that the paper is clearly brighter at the back left than at the
// front right. The round handle mirrors it as a broad bright band along
// its upper side; its front side looks at the dark room by the camera and
// stays dark. The teeth's steep faces, which look toward the tip, catch
// it from the left.
PB_Fading_Softbox(<-120, 175, 190>, <-10, 0, -10>, 520, 200, 1.8, 6, 2)
// A white card low at the front right gives the shadow side a little back.
PB_Card(<200, 60, -120>, <0, 5, 0>, 220, 100, 0.75)
// black flags by the camera and beyond the set's right end, so that the
// steel has something dark to mirror beside the light
PB_Flag(<0, 170, -330>, <0, 0, 0>, 600, 200)
PB_Flag(<380, 120, 60>, <0, 0, 0>, 200, 200)

// ---- the file --------------------------------------------------------------
// Local frame: axis along x, tip at -x, handle end at +x, flat faces up.
#declare Tip_X        = -75;
#declare Taper_X      = -50;    // the blade keeps its width from here back
#declare Cut_End_X    = -14;    // teeth stop here; a short plain strip follows
#declare Shoulder_X   = -11.5;    // blade starts to swell into the shank
#declare Shank_X      = -1;     // full round shank from here
#declare End_X        = 75;

#declare Blade_Half_W = 3.1;    // a 6 mm wide flat blade
#declare Blade_Half_T = 0.8;    // 1.6 mm thick
#declare Tip_Half_W   = 0.65;
#declare Tip_Half_T   = 0.45;
#declare Shank_R      = 2.5;    // handle a little narrower than the blade

// File teeth: a deep overcut across the blade at about 45 degrees, crossed
// by an upcut leaning the other way, steeper to the axis, a little
// shallower and at its own pitch, so that the two never line up into a grid
// of diamonds. A tooth stands where both cuts leave metal: a small point
// whose steep cutting face looks toward the tip, which leads on the push
// stroke. The cutting machine's chisel never strikes quite evenly: rows sit
// a hair off their places, some a little deeper, and each row wavers
// slightly along its length. (Both pitches are a shade coarse for a needle
// file; any finer and the upcut melts into the overcut's lines when the
// picture is seen whole.)
#declare Pitch_Up   = 0.78;
#declare Pitch_Over = 0.95;
#declare Ang_Up     = 27;       // from the blade's axis to the row's normal
#declare Ang_Over   = -45;
// the chisel's feed was not steady either: the rows drift closer together
// and further apart, over a few rows and over the whole blade
#declare F_Row_Up = function(X, Z) {
  (X * cos(radians(Ang_Up)) + Z * sin(radians(Ang_Up))) / Pitch_Up
  + 0.30 * (f_noise3d((X * cos(radians(Ang_Up)) + Z * sin(radians(Ang_Up))) / Pitch_Up * 0.7, 2, Z * 0.4) - 0.5)
  + 0.9 * (f_noise3d((X * cos(radians(Ang_Up)) + Z * sin(radians(Ang_Up))) / Pitch_Up * 0.3, 2.7, 0) - 0.5)
  + 1.4 * (f_noise3d(X * 0.08, 13.5, 0) - 0.5)
}
#declare F_Row_Over = function(X, Z) {
  (X * cos(radians(Ang_Over)) + Z * sin(radians(Ang_Over))) / Pitch_Over
  + 0.30 * (f_noise3d((X * cos(radians(Ang_Over)) + Z * sin(radians(Ang_Over))) / Pitch_Over * 0.55, 0, Z * 0.5) - 0.5)
  + 0.8 * (f_noise3d((X * cos(radians(Ang_Over)) + Z * sin(radians(Ang_Over))) / Pitch_Over * 0.25, 3.1, 0) - 0.5)
  + 1.6 * (f_noise3d(X * 0.06, 21.5, 0) - 0.5)
}
// one ridge's profile across its row: a steep face toward the tip, then a
// long back sloping down toward the handle
#declare F_Ridge = function(T) {
  min((T - floor(T)) / 0.25, (1 - (T - floor(T))) / 0.75)
}
// how deep the chisel struck this row: most rows alike, some shallower
#declare F_Strike = function(T, S) { 0.75 + 0.25 * f_noise3d(floor(T) * 0.77, S, 0.5) }
// 0 in the root of the overcut, rising to 1 on a tooth's point; the upcut's
// grooves go nearly as deep, so that the teeth stand apart as points.
// (U and O: where the point lies in the upcut's and the overcut's rows. The
// functions below take them, and what follows from them, as arguments, so
// that each is worked out once for a point and not again in every function
// that needs it: the cut is most of the render's time.)
#declare F_Teeth = function(U, O) {
  min(0.15 + 0.85 * F_Ridge(U) * F_Strike(U, 3.3), F_Ridge(O) * F_Strike(O, 8.1))
}
// Each tooth came off the chisels a little differently and was worn its own
// way since: some of them have a face that happens to look at the softbox
// and flash, most do not, and they flash in drifts where the blade's faint
// wave tips a stretch of it toward the light.
#declare F_Tooth_Flash = function(X, Z, U, O, T) {
  min(1, max(0, (f_noise3d(floor(U) * 1.618 + 0.31, floor(O) * 2.414 + 0.17, 7.3) - 0.47) * 5))
  * min(1, max(0, (T - 0.35) / 0.3))
  * min(1, max(0.2, (f_noise3d(X / 7, 61.3, Z / 3) - 0.38) * 4))
}
// The cut runs out toward the tang: the last rows are struck ever more
// lightly until only the ground face is left. The chisel's last strokes
// ended along a row of the overcut, not square across, and not all where
// they were meant to.
#declare F_Cut_End = function(Z) {
  Cut_End_X + 0.55 * Z + 0.9 * (f_noise3d(0.5, 71.3, Z * 0.9) - 0.5)
}
#declare F_Cut_Depth = function(X, Z) {
  pow(min(1, max(0, (F_Cut_End(Z) - X) / 9)), 0.7)
}
// Filings packed into the gullets in the middle of the blade, where the
// file did most of its work, in patches that a brush never quite cleared.
#declare F_Clog = function(X, Z) {
  max(0, f_noise3d(X / 2.6, 7.7, Z / 1.4) * 1.8 - 0.75)
  * (0.5 + 0.5 * exp(-pow((X + 33) / 11, 2)))
}
// Wear comes in patches a few millimetres long: where the file was pressed
// hardest the crests are rubbed flat and bright, elsewhere they are still
// sharp and dark, and the eye sees that as a blade lighter and darker in
// turns along its length, long before it sees single teeth.
#declare F_Worn = function(X, Z) {
  min(1, max(0, 0.5 + 3 * (0.65 * f_noise3d(X / 6.5, 41.3, Z / 2.6)
                           + 0.35 * f_noise3d(X / 2.4, 43.1, Z / 1.5) - 0.5)))
}
// the relief of the cut face, from the teeth T
#declare F_Cut_T = function(X, Z, T) {
  max(0.8 - F_Cut_Depth(X, Z) * (0.8 - T), min(0.62, F_Clog(X, Z) * 1.4))
}
#declare F_Cut = function(X, Y, Z) {
  F_Cut_T(X, Z, F_Teeth(F_Row_Up(X, Z), F_Row_Over(X, Z)))
}
// Some rows of teeth catch the light more than others: the chisel left
// their faces at slightly different angles.
#declare F_Row_Shine = function(O) { 0.5 + 1.0 * f_noise3d(floor(O) * 0.61, 4.2, 0.3) }

// and oil and grime over that, a dull dark film in blotches, as a file kept
// in a drawer and wiped with a rag now and then has
#declare F_Grime = function(X, Z) {
  1 - 0.35 * min(1, max(0, (0.47 - f_noise3d(X / 8.5, 51.7, Z / 3.2)) / 0.12))
}
// how light the cut face is, from its relief C and the flash Fl
#declare F_Cut_Shade_C = function(X, Z, O, C, Fl) {
  min(1, 0.64 * C * select(C - 0.7, 1, F_Row_Shine(O)) * (0.75 + 0.5 * F_Worn(X, Z)) * F_Grime(X, Z)
         + 0.42 * Fl * F_Cut_Depth(X, Z))
}
#declare F_Cut_Shade_T = function(X, Z, U, O, T) {
  F_Cut_Shade_C(X, Z, O, F_Cut_T(X, Z, T), F_Tooth_Flash(X, Z, U, O, T))
}
#declare F_Cut_Shade = function(X, Z, U, O) { F_Cut_Shade_T(X, Z, U, O, F_Teeth(U, O)) }
#declare T_Cut = texture {
  pigment {
    function { F_Cut_Shade(x, z, F_Row_Up(x, z), F_Row_Over(x, z)) }
    color_map {
      [0.00 srgb <0.10, 0.105, 0.115>]
      [0.32 srgb <0.22, 0.225, 0.24>]
      [0.68 srgb <0.44, 0.445, 0.46>]
      [0.80 srgb <0.60, 0.605, 0.62>]
      [1.00 srgb <0.86, 0.86, 0.87>]
    }
  }
  // the blade is not dead flat either: hardening left it with a faint
  // wave, so the sheen on the teeth comes and goes along its length
  normal {
    average
    normal_map {
      // worn patches have their teeth rubbed shallower as well as brighter
      [3 function { F_Cut(x, y, z) * (1.35 - 0.9 * F_Worn(x, z)) } 0.33 accuracy 0.01]
      [1 bumps 0.9 scale <9, 1, 30>]
    }
  }
  finish {
    ambient 0 diffuse 0.45 brilliance 2 specular 0.55 roughness 0.02 metallic 0.8
    reflection { 0.05, 0.18 metallic }
  }
}

// Steel, from forged grey to turned bright.
#declare F_Dark_Steel_B = finish {
  ambient 0 diffuse 0.42 brilliance 2 specular 0.5 roughness 0.02 metallic 0.8
  reflection { 0.12, 0.30 metallic }
}
#declare F_Bright_Steel_B = finish {
  ambient 0 diffuse 0.10 brilliance 3 specular 0.7 roughness 0.006 metallic 1
  reflection { 0.55, 0.72 metallic }
}
// Behind the cut the blade was ground after forging, across and a little
// aslant, by a wheel that left fine scratches and a few coarser ones; the
// shoulder was ground too, and then the shank was turned. Hardening the
// blade and drawing the shank's temper left the steel there in the faint
// colours of heat: pale straw where the blade leaves off, bronze, a touch
// of purple and a dull blue toward the shank, their bounds wandering, and
// then the turned bright steel. On the curve the belt's scratches run along
// the file, too fine to see one by one, and draw out what the steel mirrors
// into streaks with soft ends.
#declare N_Ground = normal {
  average
  normal_map {
    [2 bumps 0.10 scale <0.035, 0.035, 1.6> rotate y * 12]
    [1 bumps 0.12 scale <0.14, 0.14, 5> rotate y * 7]
  }
}
#declare F_Temper = function(X, Y, Z) {
  min(1, max(0, ((X - Shoulder_X) / (Shank_X - Shoulder_X) + 0.35
                 + 0.30 * (f_noise3d(X / 2.2, Y * 0.8, Z * 0.8 + 80) - 0.5)) / 1.35))
}
// (each gives a texture's body, for a texture_map's entry)
#macro Ground_Steel(Col)
  pigment { color srgb Col } normal { N_Ground } finish { F_Dark_Steel_B }
#end
#macro Tempered_Steel(Col, Shine)
  pigment { color srgb Col }
  normal { bumps 0.04 scale <1.2, 0.05, 0.05> }
  finish { F_Bright_Steel_B diffuse 0.45 - 0.2 * Shine
           reflection { 0.12 + 0.15 * Shine, 0.30 + 0.15 * Shine metallic } }
#end
#declare T_Ground = texture {
  function { F_Temper(x, y, z) }
  texture_map {
    [0.00 Ground_Steel(<0.42, 0.43, 0.45>)]
    [0.22 Ground_Steel(<0.44, 0.44, 0.44>)]
    [0.36 Tempered_Steel(<0.53, 0.50, 0.42>, 0.1)]
    [0.47 Tempered_Steel(<0.52, 0.46, 0.41>, 0.2)]
    [0.57 Tempered_Steel(<0.48, 0.44, 0.49>, 0.4)]
    [0.67 Tempered_Steel(<0.48, 0.52, 0.59>, 0.6)]
    [0.80 Tempered_Steel(<0.68, 0.70, 0.74>, 0.9)]
    [0.92 Tempered_Steel(<0.88, 0.89, 0.90>, 1.0)]
  }
}
// The flat faces: the cut, running out along its last row into the ground
// steel behind it.
#declare T_Face = texture {
  function { min(1, max(0, (x - F_Cut_End(z) + 0.2) / 0.9)) }
  texture_map { [0 T_Cut] [1 T_Ground] }
}
// The edges are ground smooth and worn brighter where the file has
// rubbed: the near one, turned up toward the camera, takes the fill and
// the room's light as a pale strip beside the dark cut, its upper arris
// a thin brighter line.
#declare T_Edge_Lit = texture {
  pigment {
    // how far below the upper face, which closes in toward the point
    function {
      min(1, max(0, (min(Blade_Half_T, Tip_Half_T + (x - Tip_X) * (Blade_Half_T - Tip_Half_T) / (Taper_X - Tip_X)) - y)
                    / (0.25 + 0.1 * f_noise3d(x / 3, 2.5, 0.5))))
    }
    pigment_map {
      [0.0 srgb <0.90, 0.91, 0.92>]
      [0.5 srgb <0.74, 0.75, 0.77>]
      [1.0 function { f_noise3d(x / 6, y, z) }
           color_map { [0.3 srgb <0.64, 0.65, 0.67>] [0.7 srgb <0.76, 0.77, 0.79>] }]
    }
  }
  normal { bumps 0.08 scale <1.5, 0.03, 0.03> }
  finish  { F_Dark_Steel_B diffuse 0.85 emission 0.05 }
}
// Behind the cut the smith ground the edge with the shoulder, so the pale
// strip goes over into the shoulder's darker ground steel.
#declare T_Edge = texture {
  function { min(1, max(0, (x - Shoulder_X + 5) / 5)) }
  texture_map { [0 T_Edge_Lit] [1 T_Ground] }
}
// Turned, not polished: the lathe's fine marks spread what the steel
// mirrors, so toward the underside it shows mostly the dim paper in its own
// shade and goes dark down to the contact. A thumb has rested on the plain
// collar in front of the grip. Nor is the bar quite true: it was
// straightened after hardening and is left a hair wavy and out of round, so
// that the bands it mirrors swell, thin and wander along it.
#declare N_Untrue = normal { bumps 0.2 scale <7, 2.2, 2.2> }
#declare Shank_Print = PB_Fingerprint_Layer(7, 0.45, 0.4)
#declare T_Shank_Lit = texture {
  pigment { color rgb <0.75, 0.76, 0.78> }
  normal  { N_Untrue }
  finish  { F_Bright_Steel_B diffuse 0.12 }
}
  texture { Shank_Print rotate y * 25 translate <2.5, 0, -0.6> }
#declare T_Shank_Under = texture {
  pigment { color rgb <0.30, 0.305, 0.31> }
  normal  { N_Untrue }
  finish  { F_Bright_Steel_B diffuse 0.10 reflection { 0.15, 0.3 metallic } }
}
#declare T_Shank = texture {
  function { 0.5 + 0.5 * y / Shank_R }
  texture_map { [0.52 T_Shank_Under] [0.80 T_Shank_Lit] }
}

// Diamond knurl on the grip, so that fingers don't slip: two helical sets of
// grooves rolled into the bar, fine and shallow. The wheel was not quite
// true, so the grooves waver, and fingers have worn the crests smoother and
// brighter in patches in the middle of the grip, where they hold it.
#declare Knurl_Pitch = 0.55;
#declare F_Helix_A = function(X, Y, Z) {
  (X + atan2(Z, Y) * Shank_R) / Knurl_Pitch + 0.2 * f_noise3d(X * 0.3, 1.5, 0)
}
#declare F_Helix_B = function(X, Y, Z) {
  (X - atan2(Z, Y) * Shank_R) / (Knurl_Pitch * 1.03) + 0.2 * f_noise3d(X * 0.3, 6.5, 0)
}
#declare F_Knurl_Worn = function(X, Y, Z) {
  0.75 * exp(-pow((X - 36) / 17, 2)) * min(1, max(0, (f_noise3d(X / 3.5, Y / 1.4, Z / 1.4) - 0.3) * 2.5))
}
#declare F_Knurl = function(X, Y, Z) {
  min(1, F_Knurl_Worn(X, Y, Z) + min(abs(2 * (F_Helix_A(X, Y, Z) - floor(F_Helix_A(X, Y, Z))) - 1),
      abs(2 * (F_Helix_B(X, Y, Z) - floor(F_Helix_B(X, Y, Z))) - 1)))
}
#declare T_Knurl_Lit = texture {
  pigment {
    function { F_Knurl(x, y, z) }
    color_map {
      [0.00 rgb <0.24, 0.24, 0.245>]
      [0.40 rgb <0.55, 0.555, 0.56>]
      [1.00 rgb <0.92, 0.925, 0.93>]
    }
  }
  normal {
    average
    normal_map { [3 function { F_Knurl(x, y, z) } 0.24 accuracy 0.01] [1 N_Untrue bump_size 0.5] }
  }
  finish { F_Bright_Steel_B diffuse 0.08 reflection { 0.60, 0.80 metallic } }
}
// On the underside the knurl's little facets tip every way, and most of them
// look into the shade right beside the contact rather than out at the lit
// paper: there the grip goes dull and dark down to the paper, instead of
// mirroring a pale band that would part it from its shadow.
#declare T_Knurl_Under = texture {
  pigment {
    function { F_Knurl(x, y, z) }
    color_map {
      [0.00 rgb <0.10, 0.10, 0.105>]
      [0.40 rgb <0.22, 0.225, 0.23>]
      [1.00 rgb <0.40, 0.405, 0.41>]
    }
  }
  normal {
    average
    normal_map { [3 function { F_Knurl(x, y, z) } 0.24 accuracy 0.01] [1 N_Untrue bump_size 0.5] }
  }
  finish { F_Bright_Steel_B diffuse 0.08 reflection { 0.12, 0.25 metallic } }
}
#declare T_Knurl = texture {
  function { 0.5 + 0.5 * y / Shank_R }
  texture_map { [0.52 T_Knurl_Under] [0.8 T_Knurl_Lit] }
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
// The smith's hammer and the grinder left the shoulder's curve a little
// different all round: on one side it swells early, on another late, and
// the section is not quite true. Both ends stay exact, so that it meets the
// blade and the shank without a seam.
#macro Shoulder_Ring_Pt(S, Tr)
  #local A = 2 * pi * Tr;
  #local Wob = f_noise3d(1.3 * cos(A) + 4.1, 1.3 * sin(A), S * 1.2) - 0.5;
  #local Out = f_noise3d(1.1 * cos(A) - 2.7, 1.1 * sin(A), S * 1.5 + 9) - 0.5;
  #local S2 = S + 0.4 * Wob * sin(pi * S);
  #local E = 0.5 - 0.5 * cos(pi * S2);                // eased 0..1
  #local Swell = 1 + 0.07 * Out * sin(pi * S);
  #local W = (Blade_Half_W + (Shank_R - Blade_Half_W) * E) * Swell;
  #local T = (Blade_Half_T + (Shank_R - Blade_Half_T) * E) * Swell;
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

// The round handle is the heaviest part and lies along the paper. A bar
// straight from end to end would then hold its thin blade a couple of
// millimetres clear of the paper, but this one, like many a hardened needle
// file, has taken a slight set at the shoulder: its blade leans down just
// enough for the point to rest on the paper too. The set is too small to see
// from above; what shows is the file lying on its handle and its point.
//
// The round handle lets the file roll: it has come to rest turned a little
// about its own axis, the blade's far edge down and its near edge up, so
// that the narrow edge face shows along the blade, thinning toward the
// point, and the flat blade reads as the thin bar it is.
#declare Roll = 16;
#declare Axis_H  = Shank_R - 0.03;   // sunk a hair, so that it meets the paper along a line
// the rolled point's lowest corner, below the blade's middle plane
#declare Tip_Low = Tip_Half_T * cos(radians(Roll)) + Tip_Half_W * sin(radians(Roll));
// the set's drop at the point is shared with the roll, which carries the
// swayed-back point down as well (215 / 345: see below)
#declare Roll_Drop = cos(radians(Roll)) + 215 / 345 * sin(radians(Roll));
#declare Set_Ang = degrees(asin((Axis_H - Tip_Low + 0.03) / ((Shank_X - Tip_X) * Roll_Drop)));
// Seen from the camera, though, a point that dips toward the paper also
// drops in the picture, and the blade's far edge then runs straight out to
// the point like a knife's back while the near edge sweeps up to meet it.
// The set is not quite square to the flat faces: the blade also bends back
// a hair, just as far as keeps its point on the handle's line in the
// picture, so that both edges close in on it alike. (For this camera, 215
// back to 345 up, a step back moves a point up the picture 215/345 as far
// as a step down moves it down.)
#declare Sway_Ang = degrees(asin(sin(radians(Set_Ang)) * 215 / 345));

#declare Blade_Set = union {
  // the cut faces with a clean ground strip along each edge, and the
  // shoulder, ground and tempered
  Blade_Part(T_Face)
  object { Shoulder texture { T_Ground } }
  translate x * -Shank_X
  rotate z * Set_Ang
  rotate y * Sway_Ang
  translate x * Shank_X
}

#declare File = union {
  object { Blade_Set }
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

object {
  File
  rotate x * Roll
  translate y * Axis_H
}

// ---- where the file meets the paper -----------------------------------------
// Little of the room's light reaches the paper under the steel, least of
// all where the two touch: along the handle's underside and at the point.
// The soft light and one bounce alone leave that too pale, so the paper is
// darkened by how near the steel is above it, tight and dark at the
// contacts and a broader, fainter dusk under the whole length, centred
// under the file (the key's own shadow falls forward of it by itself).
//
// The section at X: half width, half thickness, how rounded its corners
// are, and how far its underside is above the paper.
#declare F_Ease = function(Xp) {
  0.5 - 0.5 * cos(pi * min(1, max(0, (Xp - Shoulder_X) / (Shank_X - Shoulder_X))))
}
#declare F_Sec_W = function(Xp) {
  select(Xp - Taper_X, F_Half_W(max(Xp, Tip_X)),
    Blade_Half_W + (Shank_R - Blade_Half_W) * F_Ease(Xp))
}
#declare F_Sec_T = function(Xp) {
  select(Xp - Taper_X,
    Tip_Half_T + (Blade_Half_T - Tip_Half_T) * max(0, Xp - Tip_X) / (Taper_X - Tip_X),
    Blade_Half_T + (Shank_R - Blade_Half_T) * F_Ease(Xp))
}
#declare F_Sec_R = function(Xp) {
  min(F_Sec_T(Xp), Edge_R + (F_Sec_T(Xp) - Edge_R) * F_Ease(Xp))
}
// (the blade's underside is its rolled section's lowest corner)
#declare F_Sec_Low = function(Xp) {
  F_Sec_T(Xp) * (cos(radians(Roll)) + (1 - cos(radians(Roll))) * F_Ease(Xp))
  + (F_Sec_W(Xp) - F_Sec_R(Xp)) * sin(radians(Roll))
}
#declare F_Gap = function(Xp) {
  max(0, Axis_H + min(0, Xp - Shank_X) * tan(radians(Set_Ang)) * Roll_Drop - F_Sec_Low(Xp) - 0.03)
}
// how far back the bent blade lies at X
#declare F_Sway = function(Xp) { max(0, Shank_X - Xp) * tan(radians(Sway_Ang)) }
// distance from the paper at (X, Z) to the steel's underside
#declare F_Near = function(Xp, Z) {
  sqrt(pow(max(0, abs(Z - F_Sway(Xp)) - (F_Sec_W(Xp) - F_Sec_R(Xp))), 2)
       + pow(max(0, Tip_X - Xp) + max(0, Xp - End_X), 2)
       + pow(F_Gap(Xp) + F_Sec_R(Xp), 2))
  - F_Sec_R(Xp)
}
// (Dn: that distance, worked out once)
#declare F_Contact_N = function(Xp, Dn) {
  min(1, 1.25 * exp(-Dn / 0.75) + 0.5 * min(1, (F_Sec_W(Xp) + F_Sec_T(Xp)) / 4.5) * exp(-Dn / 2.0))
}
#declare F_Contact = function(Xp, Z) { F_Contact_N(Xp, F_Near(Xp, Z)) }

// ---- the paper -------------------------------------------------------------
// Seamless paper of a pale grey-green: never one flat colour. It is cloudy
// where the pulp lay thicker, over a hand's breadth and over a finger's; it
// has a tooth that catches the light grain by grain, and fibres of the pulp,
// short thin streaks a shade darker or lighter lying every way but mostly
// along the roll.
#declare F_Fibre = function(Fu, Fv, Fs) {
  0.09 * max(0, f_noise3d(Fu / 3.5, Fs, Fv / 0.28) - 0.66) / 0.34
  - 0.16 * max(0, 0.34 - f_noise3d(Fu / 3.5, Fs, Fv / 0.28)) / 0.34
}
#declare F_Paper = function(Px, Pz) {
  0.5
  + 0.45 * (f_noise3d(Px / 70, 5.2, Pz / 55) - 0.5)
  + 0.20 * (f_noise3d(Px / 22, 0.3, Pz / 22) - 0.5)
  + 0.08 * (f_noise3d(Px / 5, 1.9, Pz / 5) - 0.5)
  + 0.24 * (f_noise3d(Px / 0.45, 4.4, Pz / 0.45) - 0.5)
  + F_Fibre(Px * cos(radians(-20)) + Pz * sin(radians(-20)), Pz * cos(radians(-20)) - Px * sin(radians(-20)), 9.1)
  + F_Fibre(Px * cos(radians(27)) + Pz * sin(radians(27)), Pz * cos(radians(27)) - Px * sin(radians(27)), 12.8)
  + F_Fibre(Px * cos(radians(74)) + Pz * sin(radians(74)), Pz * cos(radians(74)) - Px * sin(radians(74)), 16.5)
}
#declare Paper = srgb <0.80, 0.85, 0.775>;
#declare Paper_Finish = finish { ambient 0 diffuse 0.85 specular 0.03 roughness 0.1 }
// nor does a sheet off the roll lie quite flat: broad, low swells that
// turn a little toward the light or away from it
#declare Paper_Normal = normal { bumps 0.5 scale <75, 1, 50> }
plane {
  y, 0
  texture {
    pigment {
      function { F_Paper(x, z) }
      color_map {
        [0.0 rgb Paper * 0.70]
        [1.0 rgb Paper * 1.62]
      }
    }
    normal { Paper_Normal }
    finish { Paper_Finish }
  }
  // Where the steel lies on the paper, or nearly, little of the room's
  // light reaches under it: a dark, tight line along the contact that a
  // soft light alone leaves too pale.
  texture {
    pigment {
      function { F_Contact(x, z) }
      color_map {
        [0.0 rgbt <Paper.red * 0.18, Paper.green * 0.2, Paper.blue * 0.18, 1>]
        [1.0 rgbt <Paper.red * 0.16, Paper.green * 0.18, Paper.blue * 0.16, 0.03>]
      }
    }
    finish { Paper_Finish }
  }
}

// dust: a few pale crumbs and grey lint, mostly gathered in one corner
// where the paper was not wiped, hardly any elsewhere
PB_Dust(17, 6, <-85, -45>, <85, 45>, 0.02, 0.2, rgb <0.90, 0.90, 0.88>)
PB_Dust(19, 9, <42, 18>, <62, 34>, 0.02, 0.2, rgb <0.90, 0.90, 0.88>)
PB_Dust(29, 4, <-70, -40>, <20, 40>, 0.02, 0.22, rgb <0.34, 0.35, 0.34>)

