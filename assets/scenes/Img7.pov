// Corded electric drill lying on its side on white paper, photographed
// from above and a little in front so it reads as a side view: bit toward the
// upper left, pistol grip at the right, cable running off to the lower right
// corner. A tool that has been used: scuffs on the housing, dust in its
// corners and on the paper.
// Units are millimetres.
//
// The drill is modelled upright in its own frame: X forward along the
// spindle, Y up, Z across; the spindle axis is Y = 0 and the chuck is at +X.

#version 3.7;
#include "photo-c.inc"

#ifndef (Rad_Count) #declare Rad_Count = 40; #end
global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Photo_Radiosity(Rad_Count)
}

// ---- materials -------------------------------------------------------------
// Power-tool housings are moulded with a fine spark-eroded texture that
// kills the gloss: a soft sheen, no mirror. That, more than the shape, is
// what separates a real tool from a toy or a hair-dryer.
#declare Body_Blue = srgb <0.066, 0.113, 0.289>;
#declare P_Body_Mottle = pigment {
  bozo
  color_map { [0 color Body_Blue * 0.96] [1 color Body_Blue * 1.03] }
  scale 9
}
#declare P_Body = P_Body_Mottle;
// The foot of the grip is what the drill is stood on and dragged by: it is
// scratched and rubbed a shade paler, fading out up the grip.
#declare P_Body_Worn = pigment {
  wrinkles
  pigment_map {
    [0.000 P_Body_Mottle]
    [0.436 P_Body_Mottle]
    [0.450 color srgb <0.118, 0.158, 0.327>]
    [0.466 P_Body_Mottle]
    [0.596 P_Body_Mottle]
    [0.607 color srgb <0.109, 0.149, 0.318>]
    [0.619 P_Body_Mottle]
    [1.000 P_Body_Mottle]
  }
  scale <7, 1.3, 7>
  rotate z * -8
}
#declare P_Body = pigment {
  function { min(max((-y - 117) / 16, 0), 1) }
  pigment_map { [0 P_Body] [1 P_Body_Worn] }
}
// Where something has dragged across the housing: a few fine, faintly paler
// scratches, broken where the point skipped. Distance in the shell's side
// plane to a line.
#macro Seg_XY(A, B)
  #local Ax = A.x; #local Ay = A.y;
  #local Dx = B.x - A.x; #local Dy = B.y - A.y;
  #local L2 = Dx * Dx + Dy * Dy;
  sqrt(pow(x - Ax - min(max(((x - Ax) * Dx + (y - Ay) * Dy) / L2, 0), 1) * Dx, 2)
     + pow(y - Ay - min(max(((x - Ax) * Dx + (y - Ay) * Dy) / L2, 0), 1) * Dy, 2))
#end
// Short curved scuffs where a drill is handled and set down, in clusters:
// a few millimetres of a wide arc each, some wider than others. Distance in
// the side plane to the arc, within its span; far from a cluster nothing
// is worked out.
#declare Fn_Arc_At = function(Along, Rad, Ch, R, W) { max(0, select(Along - Ch * Rad, 9, abs(Rad - R)) - W) }
#macro Scuff_Arc(C, R, A, Span, W)
  #local Cx = C.x + R * cos(radians(A)); #local Cy = C.y + R * sin(radians(A));
  #local Dx = cos(radians(A + 180)); #local Dy = sin(radians(A + 180));
  Fn_Arc_At((x - Cx) * Dx + (y - Cy) * Dy, sqrt(pow(x - Cx, 2) + pow(y - Cy, 2)),
            cos(radians(Span / 2)) + 0.001, R, W)
#end
// Around Centre within Spread, N scuffs running mostly at Angle.
#macro Scuff_Cluster(Centre, Spread, N, Angle, Sd)
  #local Ox = Centre.x; #local Oy = Centre.y;
  select(pow(x - Ox, 2) + pow(y - Oy, 2) - pow(Spread + 9, 2),
    min(9,
    #for (K, 1, N)
      #local P = Centre + Spread * <rand(Sd) * 2 - 1, rand(Sd) * 2 - 1>;
      #local R = 5 + 22 * rand(Sd);
      #local L = 1.5 + 5.5 * rand(Sd);
      #local Th = Angle + 50 * (rand(Sd) - 0.5) + (rand(Sd) < 0.5 ? 90 : -90);
      Scuff_Arc(P, R, Th, degrees(L / R), 0.08 + 0.3 * pow(rand(Sd), 2))
      #if (K < N) , #end
    #end
    ), 9)
#end
#declare Scuff_Seed = seed(4711);
#declare F_Scratch = function {
  min(
    // the back of the motor, where it is put down on its end
    Scuff_Cluster(<-118, 16>, 8, 3, 85, Scuff_Seed),
    Scuff_Cluster(<-116, -20>, 7, 2, 100, Scuff_Seed),
    // the foot of the grip, dragged over benches
    Scuff_Cluster(<-92, -134>, 9, 4, 10, Scuff_Seed),
    // the lower edge of the motor, which it is laid down on
    Scuff_Cluster(<-52, -29>, 9, 3, 5, Scuff_Seed),
    // the underside of the gear case behind the chuck, which meets the
    // bench first when the drill is put down nose first
    Scuff_Cluster(<50, -20>, 6, 4, 170, Scuff_Seed),
    // one longer scrape across the gear case
    Scuff_Arc(<38, 9>, 60, 250, 14, 0.05))
  + max(0, 0.5 * (f_noise3d(x * 0.7, y * 0.7, z * 0.7) + f_noise3d(x * 1.9, y * 1.9, z * 1.9) - 1.05))
}
// Clamshell screws on the side that faces the camera (local -Z): where they
// sit, and how deep the skin lies there.
#declare Screw_Spots = array[6] {
  <-104, 22>, <-48, 26>, <-16, -22>, <10, 24>, <46, 15>, <-83, -118>
}
// driven home by hand: some sit deeper than others, one stands proud
#declare Screw_Sink = array[6] { 0.0, 0.45, 0.2, -0.3, 0.7, 0.3 }
// Toward the key light, in the side plane: where the screws' bores are lit
// and shaded.
#declare Screw_Lx = 0.91;
#declare Screw_Ly = 0.41;
// Grey dust packed into the step where the gear case leaves the motor
// housing, in clumps.
// A little more is caught at the ends of the vent slots, where the air
// stalls; the housing itself is wiped clean by handling.
#declare Fn_Dust_Clump = function { min(max((f_noise3d(x * 0.8, y * 0.8, z * 0.8) + 0.5 * f_noise3d(x * 2.1, y * 2.1, z * 2.1) - 0.45) * 2.4, 0), 1) }
#declare F_Dust_Amount = function {
  min(0.99, max(
    0.6 * (x > 23.8) * max(0, 1 - (x - 24) / 2.0) * Fn_Dust_Clump(x, y, z),
    // the motor's back vents, then the exhaust slots in front
    // (worked out only where there are vents)
    select(max(abs(abs(x + 98) - 13.35) - 2.85, abs(y) - 17), 
      0.8 * min(max((abs(x + 98) - 10.5) / 3, 0), 1) * min(max((16.2 - abs(x + 98)) / 1.2, 0), 1)
          * min(max((17 - abs(y)) / 1.5, 0), 1) * Fn_Dust_Clump(x + 40, y, z), 0),
    select(max(abs(abs(y) - 16.4) - 2.9, abs(x - 10.4) - 10.1),
      0.8 * min(max((abs(y) - 13.5) / 3.5, 0), 1) * min(max((19.3 - abs(y)) / 1.2, 0), 1)
          * min(max((x - 0.3) / 1, 0), 1) * min(max((20.5 - x) / 1, 0), 1) * Fn_Dust_Clump(x, y + 40, z), 0)))
}
// (a pattern's value wraps past 1: held under it, so the scratches do not
// come back every millimetre)
#declare P_Body = pigment {
  function { min(F_Scratch(x, y, z), 0.99) }
  pigment_map {
    [0.00 color srgb <0.205, 0.239, 0.394>]
    [0.25 color srgb <0.127, 0.167, 0.336>]
    [0.45 function { F_Dust_Amount(x, y, z) }
          pigment_map { [0 P_Body] [1 color srgb <0.53, 0.52, 0.51>] }]
  }
}
// The mould's spark-eroded grain is not one even pebbling: shallow and
// wandering over the motor's flank, where the cut of the mould varied and
// hands have polished it; deep and fine on the grip, for the hand; none at
// all on the smooth, slightly glossy top of the motor and on the gear case.
// One pigment under each (the housing's colour is costly to look up), the
// grain's depth varying under it.
#declare T_Body_Flank = texture {
  pigment { P_Body }
  normal {
    bozo
    turbulence 0.9
    normal_map {
      [0.10 granite 0.025 scale 0.16]
      [0.40 granite 0.035 scale 0.22]
      [0.75 granite 0.08 scale 0.32]
      [0.95 granite 0.12 scale 0.42]
    }
    scale <34, 19, 30>
    translate <-20, 13, 5>
  }
  finish { ambient 0 diffuse 0.78 specular 0.15 roughness 0.045
           reflection { 0.0, 0.03 falloff 3 } }
}
#declare T_Body_Grip = texture {
  pigment { P_Body }
  normal {
    bozo
    turbulence 0.7
    normal_map { [0.2 granite 0.06 scale 0.4] [0.55 granite 0.14 scale 0.55] [0.9 granite 0.21 scale 0.62] }
    scale <12, 17, 14>
    translate <3, -5, 0>
  }
  finish { ambient 0 diffuse 0.78 specular 0.08 roughness 0.08
           reflection { 0.0, 0.02 falloff 3 } }
}
// Polished in the mould: the top of the motor, the land along the parting
// line, the gear case, the motor's back cap and the rim of the foot come out
// smooth and glossy, so the light runs along them in crisp lines.
#declare T_Body_Gloss = texture {
  pigment { P_Body }
  normal  { granite 0.018 scale 0.5 }
  finish  { ambient 0 diffuse 0.7 specular 0.5 roughness 0.008
            reflection { 0.02, 0.11 falloff 3 } }
}
#declare F_Gloss = function {
  max(max((abs(z) > 0.3) & (abs(z) < 3.4), x > 21),
      max(max(x < -114, y < -141.5), y > 19.5 + (x + 50) * 0.035))
}
// The gear case is a separate moulding from a tool of its own: its polish
// is a little duller, a satin rather than a gloss.
#declare T_Body_Gear = texture {
  pigment { P_Body }
  normal  { granite 0.024 scale 0.4 }
  finish  { ambient 0 diffuse 0.72 specular 0.32 roughness 0.02
            reflection { 0.015, 0.07 falloff 3 } }
}
// 0 the flank, 0.5 the grip, 0.8 the gear case, 1 the other smooth areas
#declare T_Body_Skin = texture {
  function { select(F_Gloss(x, y, z) - 0.5, select(y + 37, 0.5, 0),
                    select(x - 21, 1, select(abs(z) - 3.4, 1, 0.8))) }
  texture_map {
    [0.25 T_Body_Flank] [0.25 T_Body_Grip]
    [0.65 T_Body_Grip]  [0.65 T_Body_Gear]
    [0.90 T_Body_Gear]  [0.90 T_Body_Gloss]
  }
}
// The two halves of the clamshell meet on the middle plane: a fine dark
// line round the whole outline where the edges do not quite close, and on
// either side of it a thin ridge of flash where the mould halves met, paler
// than the skin and rounded, so that it carries a highlight of its own.
#declare T_Flash = texture {
  pigment { color srgb <0.085, 0.131, 0.305> }
  normal {
    function { pow(cos(pi * min(max((abs(z) - 0.2) / 0.75 - 0.5, -0.5), 0.5)), 2) } 1.2
  }
  finish { ambient 0 diffuse 0.75 specular 0.75 roughness 0.006
           reflection { 0.03, 0.12 falloff 3 } }
}
#declare T_Body = texture {
  function { min(abs(z), 0.99) }
  texture_map {
    [0.00 pigment { color srgb 0.03 } finish { ambient 0 diffuse 0.5 }]
    [0.2 pigment { color srgb 0.03 } finish { ambient 0 diffuse 0.5 }]
    [0.2 T_Flash]
    [0.95 T_Flash]
    [0.95 T_Body_Skin]
    [1.00 T_Body_Skin]
  }
}
// ---- the maker's graphics ---------------------------------------------------
// A printed film on the motor's side: a yellow pinstripe, and over it the
// rating label, a silver foil stuck on by hand a little askew.
// Only shapes, nothing to read: the flat shapes are extruded through the
// skin on the side that faces up (local -Z).
#macro Flat_Shape(Points)
  #local N = dimension_size(Points, 1);
  prism {
    linear_sweep linear_spline 8, 40, N + 1,
    #for (I, 0, N - 1) Points[I], #end Points[0]
    rotate x * -90
  }
#end
#declare Decal_Stripe = Flat_Shape(array[4] { <-82, -17.4>, <-10.6, -17.4>, <-9.9, -15.8>, <-82, -15.8> })

// The rating label. Laid out as the camera sees it: u to the right in the
// picture (the drill lies mirrored, so that is local -X), v up.
#declare Label_At = transform { scale <-1, 1, 1> rotate z * 1.3 translate <-66.5, -0.4, 0> }
#declare Label_C = cos(radians(1.3)); #declare Label_S = sin(radians(1.3));
// Its lower right corner has come unstuck and curls up off the housing.
#declare Label_Corner = array[3] { <14.3, -11.8>, <8.9, -11.8>, <14.3, -7.3> };
#declare Label_Shape = difference {
  box { <-14.3, -11.8, -40>, <14.3, 11.8, -8> }
  Flat_Shape(array[3] { <14.5, -12.0>, <Label_Corner[1].x + 0.01, -12.0>, <14.5, Label_Corner[2].y - 0.01> })
  transform { Label_At }
}
// The print is a film on the plastic: a little more gloss than the grained
// housing.
#declare F_Print = finish { ambient 0 diffuse 0.75 specular 0.35 roughness 0.02
                            reflection { 0.01, 0.06 falloff 3 } }
#declare T_Ink_Yellow = texture {
  pigment { color srgb <0.85, 0.67, 0.17> }
  normal  { granite 0.025 scale 0.45 }
  finish  { F_Print }
}
// The rating plate: plain brushed foil, its edge pressed into a raised
// border a millimetre in, dulled by the grime of hands toward its lower
// edge and its corners. Label coordinates: u, v in millimetres from its
// centre.
#declare Fn_Label_U = function { -((x + 66.5) * Label_C + (y + 0.4) * Label_S) }
#declare Fn_Label_V = function { (y + 0.4) * Label_C - (x + 66.5) * Label_S }
#declare Fn_Label_Rim = function(U, V) {
  pow(cos(pi * min(max((min(14.3 - abs(U), 11.8 - abs(V)) - 1.5) / 1.2, -0.5), 0.5)), 2)
}
// What is printed on it: the double square of double insulation, a mark
// that needs no words, and rows of small print that no lens at this
// distance resolves, only grey lines broken where words end. (The crossed-
// out bin and the ring with its bars were tried beside it: at the size the
// game shows them they read as the letters X and O, which a reading child
// would try to read.)
// All soft-edged, as a thin ink on foil is printed. Ink amount, 0 to 1.
#declare Fn_Ink_Edge = function(D) { min(max(0.5 - D / 0.32, 0), 1) }
// a square outline of half side H, stroke W, round U0, V0
#declare Fn_Ink_Square = function(U, V, H, W) { abs(max(abs(U), abs(V)) - H) - W / 2 }
// rows of print: each row its own length, its words their own lengths
#declare Fn_Ink_Rows = function(U, V) {
  select(V - 0.2, 0, select(V - 9.6, 
    0.9 * min(max(0.5 - (abs(mod(V - 0.2, 1.1) - 0.55) - 0.24) / 0.2, 0), 1)
    * (U > -11.8) * (U < -2.5 + 14 * (0.5 + 0.5 * sin(floor((V - 0.2) / 1.1) * 2.7 + 1.1)))
    * min(max((f_noise3d(U * 0.75, floor((V - 0.2) / 1.1) * 5.3, 3.7) - 0.3) * 8, 0), 1), 0))
}
#declare Fn_Ink = function(U, V) {
  min(1, max(
    Fn_Ink_Rows(U, V),
    // double insulation
    Fn_Ink_Edge(min(Fn_Ink_Square(U + 9.2, V + 5.8, 2.9, 0.6), Fn_Ink_Square(U + 9.2, V + 5.8, 1.5, 0.6)))))
}
#declare P_Label_Foil = pigment {
    function { min(0.99, max(0, 1.6 * (abs(x + 66.5) - 12.2)) + max(0, 0.5 * (-9.5 - y))
                         + 0.3 * f_noise3d(x * 0.5, y * 0.5, 0)) }
    color_map { [0 color srgb <0.62, 0.625, 0.63>] [0.5 color srgb <0.59, 0.59, 0.59>]
                [1 color srgb <0.48, 0.47, 0.455>] }
}
#declare T_Label = texture {
  pigment {
    function { min(0.99, 0.85 * Fn_Ink(Fn_Label_U(x, y, z), Fn_Label_V(x, y, z))) }
    pigment_map { [0 P_Label_Foil] [1 color srgb <0.17, 0.17, 0.175>] }
  }
  normal { function { Fn_Label_Rim(Fn_Label_U(x, y, z), Fn_Label_V(x, y, z)) } 3 accuracy 0.05 }
  finish { ambient 0 diffuse 0.6 specular 0.45 roughness 0.012 metallic 0.4
           reflection { 0.04, 0.13 metallic 0.5 } }
}

// A greasy thumb where the hand takes the drill, over the top of the grip:
// the grain fills with skin oil and shines.
#declare F_Thumb = Photo_Fingerprint(-74, -50, 9, 6.5, 70, 719)
#declare T_Body = texture {
  function { F_Thumb(x, 0, y) }
  texture_map {
    [0.00 T_Body]
    [0.25 T_Body]
    [0.70 pigment { P_Body }
          normal  { granite 0.015 scale 0.45 }
          finish  { ambient 0 diffuse 0.66 specular 0.55 roughness 0.012
                    reflection { 0.02, 0.1 falloff 3 } }]
  }
}
// Down the front of the grip, where the fingers close round it, the grain
// is rubbed smooth in streaks: the same blue, only a little glossier.
#macro Smear(X0, Y0, A, B, Ang)
  #local Ca = cos(radians(Ang)); #local Sa = sin(radians(Ang));
  select(pow(x - X0, 2) + pow(y - Y0, 2) - A * A - B * B, 
    max(0, 1 - pow(((x - X0) * Ca + (y - Y0) * Sa) / A, 2) - pow((-(x - X0) * Sa + (y - Y0) * Ca) / B, 2))
    * min(1, max(0, 1.3 * f_noise3d(((x - X0) * Ca + (y - Y0) * Sa) * 0.12,
                                    (-(x - X0) * Sa + (y - Y0) * Ca) * 0.55, 0.7 * Ang) - 0.25)), 0)
#end
#declare F_Smear = function { min(0.99, 1.8 * Smear(-70, -98, 5.5, 13, 78)) }
#declare T_Body = texture {
  function { F_Smear(x, y, z) }
  texture_map {
    [0.00 T_Body]
    [0.10 T_Body]
    [0.85 pigment { P_Body }
          normal  { granite 0.03 scale 0.5 }
          finish  { ambient 0 diffuse 0.74 specular 0.3 roughness 0.025 }]
  }
}
#declare T_Body = texture {
  pigment_pattern { object { Decal_Stripe color rgb 0 color rgb 1 } }
  texture_map { [0.5 T_Body] [0.5 T_Ink_Yellow] }
}
#declare T_Body = texture {
  pigment_pattern { object { Label_Shape color rgb 0 color rgb 1 } }
  texture_map { [0.5 T_Body] [0.5 T_Label] }
}
// The overmould is a softer, duller stuff than the housing: a coarse
// leathery grain, no real highlight, and rubbed a shade paler where the
// palm bears on it.
#declare T_Rubber = texture {
  pigment {
    bozo
    color_map { [0 color srgb <0.085, 0.087, 0.09>] [1 color srgb <0.11, 0.11, 0.112>] }
    scale 6
  }
  normal  { average normal_map { [2 granite 0.3 scale 0.9] [1 wrinkles 0.25 scale 2.5] } }
  finish  { ambient 0 diffuse 0.62 specular 0.05 roughness 0.2 brilliance 0.8 }
}
// The ribs' crests are what the palm rubs: smoother, a shade paler and
// with a soft shine.
#declare T_Rib = texture {
  pigment { color srgb <0.19, 0.19, 0.195> }
  normal  { granite 0.12 scale 0.8 }
  finish  { ambient 0 diffuse 0.66 specular 0.35 roughness 0.03 }
}
// The trigger and the ring are what fingers and the bench touch most:
// grey with handling in patches, never their new colour all over.
// It is a moulding of its own, smooth and a little glossy: a sheen that
// runs round its curve and falls off over it, and the faint line where its
// mould halves met, round the face a little in from the edge.
#declare T_Trigger_Face = texture {
  pigment {
    bozo
    turbulence 0.6
    color_map { [0.35 color srgb <0.86, 0.66, 0.15>] [0.75 color srgb <0.76, 0.60, 0.19>] [1.0 color srgb <0.62, 0.54, 0.30>] }
    scale 3.5
  }
  normal  { granite 0.025 scale 0.5 }
  finish  { ambient 0 diffuse 0.72 specular 0.45 roughness 0.012 reflection { 0.01, 0.08 falloff 3 } }
}
#declare T_Trigger = texture {
  function { min(0.99, abs(abs(z) - 9.2) / 0.3) }
  texture_map {
    [0.0 pigment { color srgb <0.45, 0.35, 0.1> } finish { ambient 0 diffuse 0.7 specular 0.1 roughness 0.05 }]
    [0.5 T_Trigger_Face]
    [1.0 T_Trigger_Face]
  }
}
// Its lower edge is what the drill is set down on: scuffed pale and dull.
#declare T_Red = texture {
  pigment {
    function { min(0.99, min(max((-y - 21) / 3, 0), 1)
                         * max(0, 1.4 * (f_noise3d(x * 0.5, y * 0.25, z * 0.25) + 0.25 * f_noise3d(x * 2, y * 0.6, z * 1.5) - 0.4))) }
    pigment_map {
      [0.0 bozo
           turbulence 0.6
           color_map { [0.4 color srgb <0.67, 0.13, 0.11>] [0.8 color srgb <0.58, 0.15, 0.13>] [1.0 color srgb <0.52, 0.20, 0.19>] }
           scale <2, 5, 5>]
      [0.3 color srgb <0.56, 0.18, 0.16>]
      [1.0 color srgb <0.50, 0.32, 0.30>]
    }
  }
  normal  { granite 0.05 scale 0.5 }
  finish  { ambient 0 diffuse 0.8 specular 0.22 roughness 0.03 }
}
#declare T_Black = texture {
  pigment { color srgb 0.06 }
  normal  { granite 0.06 scale 0.5 }
  finish  { ambient 0 diffuse 0.75 specular 0.18 roughness 0.035 }
}
// The dark inside the vents, and the grey-white drilling dust the fan has
// drawn in and packed into them: down on the floor, heaped into the ends
// and against the wall that is lowest when the drill stands, in clumps, and
// each slot its own amount. In the slot's frame: x along it, out to Ex
// past the centres of its round ends, Hy its half width, Z0 its floor, Dn
// which way is down when the drill stands, K picks the slot's own clumps.
#macro T_Slot(Ex, Hy, Z0, Dn, K, Amt)
  #local Dx = Dn.x; #local Dy = Dn.y;
  #local Low = abs(Dx) * Ex + Hy;
  // how high the heap stands off the floor: uneven along the slot, highest
  // in the ends and against the low wall
  #local Fn_Heap = function {
    Amt * (6.0 * max(0, f_noise3d(x * 0.4 + K * 13.1, K * 4.7, 0.5) - 0.5)
           + 2.4 * min(max((abs(x) - Ex + 0.5 + 2 * f_noise3d(K, x * 0.1, 2.5)) / 1.5, 0), 1)
           + 0.8 * min(max((-(x * Dx + y * Dy) - Low + 1.0) / 1.0, 0), 1)) - 0.2
  }
  #local Fn_Dust = function {
    min(0.99, max(0, min(max((Z0 + Fn_Heap(x, y, z) - z) / 0.5, 0), 1)
                     * (0.55 + 0.9 * f_noise3d(x * 2.3 - K * 2.3, y * 2.3, z * 2.3)) - 0.05))
  }
  texture {
    pigment {
      function { Fn_Dust(x, y, z) }
      color_map { [0.0 color srgb 0.03] [0.12 color srgb 0.04] [0.45 color srgb <0.40, 0.39, 0.37>]
                  [1.0 color srgb <0.70, 0.69, 0.66>] }
    }
    normal { granite 0.3 scale 0.4 }
    finish  { ambient 0 diffuse 0.8 specular 0 }
  }
#end
// The chamfer round a vent's mouth: polished in the mould, it catches the
// light in a thin bright line along the edge that faces the box.
#declare T_Lip = texture {
  pigment { color Body_Blue * 1.1 }
  finish  { ambient 0 diffuse 0.7 specular 0.6 roughness 0.006
            reflection { 0.03, 0.15 falloff 3 } }
}
// The wall of a screw's counterbore: the housing's own plastic, straight
// from the mould, with a little dust down at its foot.
#declare T_Bore = texture {
  pigment { bozo color_map { [0.4 color Body_Blue * 0.8] [0.9 color srgb <0.3, 0.3, 0.31>] } scale 0.8 }
  normal  { granite 0.05 scale 0.3 }
  finish  { ambient 0 diffuse 0.7 specular 0.1 roughness 0.04 }
}
// Seen from above only the bore's countersunk mouth shows: the side of it
// that faces the key light catches it in a bright crescent, the side under
// the light stays in the shade, so each screw reads as sunk in its hole.
#declare T_Bore_Lit = texture {
  function { min(0.99, max(0, -(x * Screw_Lx + y * Screw_Ly) / (sqrt(x * x + y * y) + 0.01))) }
  texture_map {
    [0.0 T_Bore]
    [0.3 T_Bore]
    [0.7 pigment { color srgb <0.441, 0.482, 0.644> }
         finish  { ambient 0 diffuse 0.85 specular 0.6 roughness 0.01 }]
  }
}
#declare T_Jaw = texture {
  pigment { color rgb <0.48, 0.49, 0.51> }
  finish  { F_Bright_Steel reflection { 0.35, 0.55 metallic } }
}
#declare T_Bit = texture {
  pigment { color rgb <0.50, 0.51, 0.53> }
  finish  { F_Bright_Steel reflection { 0.45, 0.6 metallic } }
}
// Extruded rubber: faint lines along its length from the die, a soft sheen.
#declare T_Cable = texture {
  pigment { color srgb 0.05 }
  normal  {
    average
    normal_map {
      [1 granite 0.06 scale 0.8]
      [1 bumps 0.05 scale <30, 0.3, 0.3>]
    }
  }
  finish  { ambient 0 diffuse 0.7 specular 0.3 roughness 0.025 reflection { 0, 0.05 falloff 3 } }
}

// ---- the drill in its own frame --------------------------------------------

// A straight housing section along X from X0 to X1 whose half width and
// half height go linearly from <W0, H0> to <W1, H1>, with its ends rounded
// over R0 and R1: the flat-capped, round-edged boxes that clamshell
// housings are made of. Returns the size spline for Rounded_Loft.
#macro Housing_Size(X0, X1, R0, R1, S0, S1)
  spline { linear_spline
    #for (K, 0, 64)
      #local U = (1 - cos(pi * K / 64)) / 2;
      #local X = X0 + U * (X1 - X0);
      #local E0 = min(max((X - X0) / R0, 0), 1);
      #local E1 = min(max((X1 - X) / R1, 0), 1);
      #local Fr = min(sqrt(1 - pow(1 - E0, 2)), sqrt(1 - pow(1 - E1, 2)));
      U, (S0 + U * (S1 - S0)) * (0.3 + 0.7 * Fr)
    #end
  }
#end

// Motor housing: a long, nearly straight-sided clamshell with a flat back
// cap, the way an electric motor and its brushes need it; not a bulb.
// <half width (Z), half height>.
#declare Motor_Shell = Rounded_Loft(
  spline { linear_spline 0, <-122, 0.8, 0>, 1, <24, 0, 0> },
  Housing_Size(-122, 24, 10, 7, <32, 37.5>, <30.5, 35>),
  z, 3.6, 130, 64)

// Gear housing: a step narrower than the motor, tapering to the spindle.
#declare Gear_Shell = Rounded_Loft(
  spline { linear_spline 0, <14, 0, 0>, 1, <66, 0, 0> },
  Housing_Size(14, 66, 4, 3, <27, 30>, <23.5, 24.5>),
  z, 3.2, 60, 56)

// Motor cooling: rows of long slots at the back of each side and short
// exhaust slots across the front of the motor, cut only into the skin.
// Each slot has round ends and straight parallel walls, and its mouth is
// broken as a moulding comes out of the tool: a thin 45 degree chamfer that
// follows the slot all round, ends included, set where the curved skin
// really lies over the slot, so that its width stays even. Built along x,
// centred on <Cx, Cy>, turned Rot degrees in its plane, down to Z0.
// Only the side that faces up (local -Z) is cut: the other lies on the
// table, and every cut costs time on every ray that meets the shell.
#declare Lip_C = 0.45;
#macro Vent_Slot(Cx, Cy, Hx, Hy, Rot, Z0, K, Amt)
  #local Zs = trace(Motor_Shell, <Cx, Cy, 80>, -z).z;
  #local E = 4;
  #local D = Hy + Lip_C + E;
  #local Ex = Hx - Hy;
  union {
    union {
      box { <-Ex, -Hy, Z0>, <Ex, Hy, Zs + 5> }
      cylinder { <-Ex, 0, Z0>, <-Ex, 0, Zs + 5>, Hy }
      cylinder { < Ex, 0, Z0>, < Ex, 0, Zs + 5>, Hy }
      T_Slot(Ex, Hy, Z0, <-sin(radians(Rot)), -cos(radians(Rot))>, K, Amt)
    }
    union {
      box { <-Ex, -D / sqrt(2), -D / sqrt(2)>, <Ex, D / sqrt(2), D / sqrt(2)>
            rotate x * 45 translate z * (Zs + E) }
      cone { <-Ex, 0, Zs - Hy - Lip_C>, 0, <-Ex, 0, Zs + E>, D }
      cone { < Ex, 0, Zs - Hy - Lip_C>, 0, < Ex, 0, Zs + E>, D }
      texture { T_Lip }
    }
    rotate z * Rot
    translate <Cx, Cy, 0>
    scale <1, 1, -1>
  }
#end
// how much dust each slot has taken in: the back row more than the front
#declare Vent_Dust = array[11] { 0.9, 0.55, 1.1, 0.35, 0.8, 1.0, 0.3, 0.45, 0.15, 0.4, 0.25 }
#declare Vents = union {
  #for (I, 0, 5)
    #local Y0 = -15 + I * 6;
    Vent_Slot(-98, Y0, 14, 1.5, 0, 27, I, Vent_Dust[I])
  #end
  #for (I, 0, 4)
    #local X0 = 2 + I * 4.2;
    Vent_Slot(X0, 0, 18, 1.2, 90, 26.5, I + 6, Vent_Dust[I + 6])
  #end
}

// Pistol grip, leaning back, ending in a broad foot where the cable leaves.
// Flatter than it is deep, as a hand holds it.
#declare Grip_Shell = Rounded_Loft(
  spline { natural_spline
    0.00, <-70, -8, 0>,
    0.35, <-80, -60, 0>,
    0.75, <-91, -112, 0>,
    1.00, <-98, -146, 0> },
  spline { natural_spline
    0.00, <17.5, 27>,
    0.30, <16.5, 24>,
    0.60, <17.0, 24>,
    0.82, <18.5, 27>,
    0.93, <20, 31>,
    0.985, <18, 29>,
    1.00, <11, 19> },
  z, 3.4, 90, 48)

// Soft rubber moulded over the back and sides of the grip, where the palm
// sits, running up over the top of the motor's back. The overmould stands
// in a raised lip round its edge, as the mould seals on it, and carries a
// row of ribs across the palm.
#declare Rubber_Path = spline { natural_spline
  0.0, <-93, -30, 0>,
  0.5, <-99, -82, 0>,
  1.0, <-108, -128, 0> }
#declare Rubber_Size = spline { natural_spline
  0.0, <14, 10>,
  0.1, <17.9, 19>,
  0.5, <17.9, 20>,
  0.9, <18.9, 20.5>,
  1.0, <17, 13> }
// where each rib runs, in the side plane, for the shade it leaves below it
#declare Rib_Ends = array[8][2];
#for (I, 0, 7)
  #local U = 0.2 + I * 0.085;
  #local C = Rubber_Path(U);
  #local T = vnormalize(Rubber_Path(U + 0.01) - Rubber_Path(U - 0.01));
  #local A = vnormalize(vcross(z, T));
  #declare Rib_Ends[I][0] = C - A * (Rubber_Size(U).y - 6.5);
  #declare Rib_Ends[I][1] = C + A * 6.5;
#end
// The key light comes over the top of the grip: each rib throws a short
// dark shade down onto the rubber under it, deepest in the crease where the
// rib leaves the surface. (The rubber's own texture; the radiosity is far
// too coarse to find a shade a millimetre wide.)
#declare F_Rib_Shade = function {
  max(0, 1 - min(
    #for (I, 0, 6)
      Seg_XY(Rib_Ends[I][0] - <0.5, 2.1>, Rib_Ends[I][1] - <0.5, 2.1>),
    #end
    Seg_XY(Rib_Ends[7][0] - <0.5, 2.1>, Rib_Ends[7][1] - <0.5, 2.1>)) / 1.8)
}
#declare T_Rubber_Grip = texture {
  pigment {
    function { min(F_Rib_Shade(x, y, z), 0.99) }
    pigment_map {
      [0 bozo color_map { [0 color srgb <0.085, 0.087, 0.09>] [1 color srgb <0.11, 0.11, 0.112>] } scale 6]
      [1 color srgb 0.03]
    }
  }
  normal  { average normal_map { [2 granite 0.3 scale 0.9] [1 wrinkles 0.25 scale 2.5] } }
  finish  { ambient 0 diffuse 0.62 specular 0.05 roughness 0.2 brilliance 0.8 }
}
// Where the palm bears on the overmould its grain is polished away: a
// shade paler and with a dull shine, fading out round it.
#declare T_Rubber_Palm = texture {
  pigment { color srgb <0.15, 0.15, 0.155> }
  normal  { granite 0.08 scale 0.9 }
  finish  { ambient 0 diffuse 0.64 specular 0.3 roughness 0.025 }
}
#declare Fn_Palm = function {
  max(0, 1 - sqrt(pow((x + 101) / 11, 2) + pow((y + 80) / 24, 2)))
    * (0.7 + 0.8 * f_noise3d(x * 0.25, y * 0.25, z * 0.25))
}
#declare T_Rubber_Grip = texture {
  function { min(0.55, 0.9 * Fn_Palm(x, y, z)) }
  texture_map { [0.0 T_Rubber_Grip] [0.55 T_Rubber_Palm] }
}
#declare Grip_Rubber = union {
  Rounded_Loft(Rubber_Path, Rubber_Size, z, 3.4, 60, 48)
  // the lip: the same outline a little fuller, with its middle cut away
  difference {
    Rounded_Loft(Rubber_Path,
      spline { natural_spline
        0.0, <14.4, 10.2>, 0.1, <18.55, 19.2>, 0.5, <18.55, 20.2>,
        0.9, <19.55, 20.7>, 1.0, <17.4, 13.2> },
      z, 3.4, 60, 48)
    Rounded_Loft(
      spline { natural_spline
        0.0, Rubber_Path(0.06), 0.5, Rubber_Path(0.5), 1.0, Rubber_Path(0.95) },
      spline { natural_spline
        0.0, <24, 14.8>, 0.5, <24, 17.6>, 1.0, <24, 15.5> },
      z, 3.4, 40, 32)
  }
  // ribs across the palm, on the side that faces up (local -Z); the
  // rubber shrinks unevenly as it cools and the palm wears the crests, so
  // no two stand quite as full
  #local Rib_Sd = seed(2307);
  #for (I, 0, 7)
    #local U = 0.2 + I * 0.085;
    #local C = Rubber_Path(U);
    #local T = vnormalize(Rubber_Path(U + 0.01) - Rubber_Path(U - 0.01));
    #local A = vnormalize(vcross(z, T));
    // the front of the overmould dives under the housing: short of it
    #local L = Rubber_Size(U).y - 6.5;
    #local Zs = -Rubber_Size(U).x + 0.15;
    #local Rr = 1.35 * (0.86 + 0.2 * rand(Rib_Sd));
    #local Zr = Zs + 0.25 * rand(Rib_Sd);
    union {
      cylinder { C - A * L + z * Zr, C + A * 6.5 + z * Zr, Rr }
      sphere { C - A * L + z * Zr, Rr }
      sphere { C + A * 6.5 + z * Zr, Rr }
      texture { T_Rib }
    }
  #end
}
// Trigger: a finger-long paddle in the front of the grip under the body,
// standing a little proud of a black frame.
#declare Trigger = Rounded_Loft(
  spline { natural_spline
    0.0, <-55, -38, 0>,
    0.5, <-53, -55, 0>,
    1.0, <-58, -74, 0> },
  spline { natural_spline
    0.0, <8.5, 5.5>,
    0.15, <9.5, 7.5>,
    0.85, <9.5, 7.5>,
    1.0, <8.5, 5> },
  z, 3, 40, 32)

// Forward / reverse rocker above the trigger, a lock-on button on the side
// of the grip and the speed dial in the trigger's top.
#declare Switches = union {
  object { Rounded_Disc(5.0, 40, 2.2) rotate x * 90 scale <1.5, 0.9, 1> translate <-64, -33, -20> }
  object { Rounded_Disc(4.4, 4, 1.6) rotate x * -90 translate <-77, -62, -16.8> }
  object { Rounded_Disc(4.4, 4, 1.6) rotate x * 90 translate <-77, -62, 16.8> }
}

// The screws: each at the bottom of its counterbore.
// Each was driven home by hand: the crosses stand at any angle, some sink
// deeper, one sits a little proud, one has its recess chewed by a slipping
// bit, and one is dull, with a bright scratch across it.
// Grime packed into the recesses: grey dust and oil, darker where deeper.
#declare T_Grime = texture {
  pigment {
    bozo
    color_map { [0 color srgb <0.025, 0.024, 0.022>] [0.7 color srgb <0.05, 0.048, 0.045>]
                [1 color srgb <0.16, 0.155, 0.15>] }
    scale 0.5
  }
  finish { ambient 0 diffuse 0.6 specular 0 }
}
#declare T_Screw_Dull = texture {
  pigment {
    function { abs(y - 0.45 * x - 0.35) }
    color_map { [0 color rgb 0.6] [0.1 color rgb 0.6] [0.14 color rgb 0.34] [1 color rgb 0.34] }
  }
  normal { granite 0.2 scale 0.4 }
  finish { ambient 0 diffuse 0.55 specular 0.12 roughness 0.08 }
}
// The counterbore each screw is driven down: the head lies about a
// millimetre under the skin, so that the bore's wall shades a sliver of it
// on the side toward the light. (The area light is far too soft, and
// the radiosity far too coarse, to find a shade that small.) Screw_Lx,
// Screw_Ly point, in the side plane, toward the key light: the wall's shade
// is the bore's circle thrown away from the light, whatever of the head
// lies outside it. Turn undoes the head's own turn, so the shade stays put.
#declare Bore_Depth = 2.0;
// how deep the skin lies where each screw goes in, on its own shell
#declare Screw_Skin = array[6];
#for (I, 0, 5)
  #local P = Screw_Spots[I];
  #if (P.y < -60) #local Shell = Grip_Shell;
  #elseif (P.x > 16) #local Shell = Gear_Shell;
  #else #local Shell = Motor_Shell;
  #end
  #declare Screw_Skin[I] = -trace(Shell, <P.x, P.y, -80>, z).z;
#end
#macro Screw_Depth(I) Screw_Skin[I] #end
// Grey dust and a little oil settle round the rim of a head, where the bore
// keeps them, and in patches over it: each head its own.
#declare T_Head_Grime = texture {
  pigment { color srgb <0.30, 0.29, 0.27> }
  finish { ambient 0 diffuse 0.7 specular 0.02 roughness 0.1 }
}
// Zinc-plated heads: a dome that catches the box on the side toward it, so
// a head reads as metal in its hole and not as a dark dot.
#declare F_Screw_Zinc = finish { ambient 0 diffuse 0.62 brilliance 1.6 specular 0.7 roughness 0.02 metallic 0.5
                                 reflection { 0.08, 0.2 metallic } }
#macro Screw_Head_Tex(T_Lit, K)
    function { min(0.99, max(0, (sqrt(x * x + y * y) - 1.7) / 0.9 - 0.15
                               + 0.9 * f_noise3d(x * 0.9 + K * 7.3, y * 0.9 - K * 3.1, 0.5) - 0.62)
                         + max(0, 1.8 * f_noise3d(x * 1.6 - K * 5.7, y * 1.6, 2.5) - 1.15)) }
    texture_map { [0 T_Lit] [0.25 T_Lit] [0.9 T_Head_Grime] }
#end
#macro Screw_In_Bore(T_Lit, Turn, K)
  texture {
    function {
      min(0.99, 0.75 * min(max((sqrt(pow(x + 1.1 * Screw_Lx, 2) + pow(y + 1.1 * Screw_Ly, 2)) - 3.0) / 0.7, 0), 1)
                + 0.15 * max(0, (sqrt(x * x + y * y) - 1.9) / 0.6))
    }
    texture_map {
      [0.0 Screw_Head_Tex(T_Lit, K)]
      [0.2 Screw_Head_Tex(T_Lit, K)]
      [1.0 pigment { color rgb 0.035 } finish { ambient 0 diffuse 0.5 specular 0.05 roughness 0.05 }]
    }
    rotate z * -Turn
  }
#end
#declare Screw_Heads = union {
  #local Sd = seed(717);
  #for (I, 0, 5)
    #local P = Screw_Spots[I];
    #local Turn = 360 * rand(Sd);
    #local Proud = -Screw_Sink[I] + 0.1 * rand(Sd);
    #local Tint = 0.38 + 0.14 * rand(Sd);
    // one recess cut deeper than the rest
    #local Floor = (I = 3 ? -2.3 : -2.0 + 0.2 * rand(Sd));
    #for (S, -1, -1)
      difference {
        // a pan head: low dome toward the outside (+z here)
        union {
          cylinder { <0, 0, -2.0>, <0, 0, -1.2>, 2.5 }
          intersection {
            sphere { 0, 1 scale <2.5, 2.5, 0.85> }
            plane { -z, 0 }
            translate z * -1.2
          }
          #if (I = 4)
            // a burr thrown up at the end of one arm where the bit slipped
            sphere { 0, 1 scale <0.5, 0.4, 0.22> translate <1.85, 0.15, -0.88>
                     texture { pigment { color rgb 0.6 } finish { F_Dark_Steel } } }
          #end
        }
        // the cross recess, its floor at its own depth, grime packed in it
        union {
          box { <-1.7, -0.34, Floor>, <1.7, 0.34, 2> }
          box { <-0.34, -1.7, Floor>, <0.34, 1.7, 2> }
          box { <-0.5, -0.5, Floor>, <0.5, 0.5, 2> rotate z * 45 }
          #if (I = 1)
            cylinder { <0, 0, Floor - 0.1>, <0, 0, 2>, 0.8 }
          #end
          texture { T_Grime }
        }
        #if (I = 2)
          Screw_In_Bore(T_Screw_Dull, Turn, I)
        #else
          Screw_In_Bore(texture { pigment { color rgb Tint * <1, 1, 1.03> } finish { F_Screw_Zinc } }, Turn, I)
        #end
        rotate z * Turn
        translate z * Proud
        scale <1, 1, S>
        translate <P.x, P.y, S * (Screw_Depth(I) - Bore_Depth + 1.75)>
      }
    #end
  #end
}

// Strain relief sleeve where the cable leaves the foot of the grip: a
// tapered, ribbed black rubber tube pointing down and back.
#declare Relief_Start = <-109, -138, 0>;
#declare Relief_Dir   = vnormalize(<-1, -0.9, 0>);
#declare Relief_Len   = 42;
#declare Relief_End   = Relief_Start + Relief_Dir * Relief_Len;
#declare Strain_Relief = union {
  #local I = 0;
  #local N = 11;
  #while (I < N)
    #local F0 = I / N;
    #local R0 = 8.0 - 3.6 * F0;
    torus { R0 * 0.82, R0 * 0.22
      rotate z * 90
      translate x * (F0 * Relief_Len + 2) }
    #local I = I + 1;
  #end
  cone { <0, 0, 0>, 7.2, <Relief_Len, 0, 0>, 3.9 }
  // shortest way to point local +x along Relief_Dir, inside the XY plane
  rotate z * degrees(atan2(Relief_Dir.y, Relief_Dir.x))
  translate Relief_Start
  texture { T_Rubber }
}

#declare Bit_R = 4.0;         // an 8 mm bit

// Keyless chuck: a black ribbed rear sleeve, a black front sleeve with grip
// ribs, a bright steel nose, and the three jaws standing out of the nose
// and closing on the bit.
// The front sleeve's ribs are where the hand tightens it: their crests
// rubbed grey and dull in patches, the odd bright nick.
#declare T_Rib_Worn = texture {
  pigment {
    function { min(0.99, max(0, 1.8 * (f_noise3d(x * 0.35, y * 0.35, z * 0.35)
                                     + 0.4 * f_noise3d(x * 1.7, y * 1.7, z * 1.7) - 0.55))
                         * min(max((sqrt(y * y + z * z) - 20.3) / 1.5, 0), 1)) }
    color_map { [0 color srgb 0.06] [0.4 color srgb 0.13] [1 color srgb 0.3] }
  }
  normal  { granite 0.1 scale 0.5 }
  finish  { ambient 0 diffuse 0.75 specular 0.12 roughness 0.05 }
}
// The nose meets the work: no longer bright, dulled to a grey sheen with a
// film of grime and fine marks round it.
#declare T_Nose = texture {
  pigment {
    bozo
    color_map { [0 color rgb <0.40, 0.40, 0.41>] [0.6 color rgb <0.46, 0.46, 0.47>] [1 color rgb <0.30, 0.30, 0.30>] }
    scale <1.5, 4, 4>
  }
  normal  { average normal_map { [1 N_Satin] [1 granite 0.12 scale 0.4] } }
  finish  { ambient 0 diffuse 0.45 brilliance 1.5 specular 0.35 roughness 0.03 metallic 0.6
            reflection { 0.12, 0.22 metallic } }
}
#declare Chuck_X = 73;      // back face of the chuck, after the red ring
#declare Chuck = union {
  // rear sleeve, held while the front one turns
  lathe {
    linear_spline
    7,
    <0, 0>, <19.5, 0>, <20.5, 1.2>, <20.5, 11>, <19.5, 12.5>, <17, 13>, <0, 13>
    rotate z * -90
    texture {
      // the fingers that hold it while the front turns have rubbed the
      // knurl's crests grey in patches, and a slipping key or jaw has left
      // a few bright scratches round it
      pigment {
        function {
          min(0.99, max(
            sqrt(abs(sin(52 * atan2(z, x) + 2.5 * y)) * abs(sin(52 * atan2(z, x) - 2.5 * y)))
              * max(0, 2.6 * (f_noise3d(x * 0.3, y * 0.3, z * 0.3) + 0.35 * f_noise3d(x * 1.3, y * 1.3, z * 1.3) - 0.45)),
            0.85 * max(0, 1 - abs(f_noise3d(x * 0.05, y * 0.9, z * 0.05) - 0.5) / 0.012)
                 * (f_noise3d(x * 0.2 + 7, y * 0.2, z * 0.2) > 0.55)))
        }
        color_map { [0 color srgb 0.05] [0.3 color srgb 0.1] [0.7 color srgb 0.24] [1 color srgb 0.42] }
      }
      // diamond knurl for the fingers
      normal {
        function {
          abs(sin(52 * atan2(z, x) + 2.5 * y)) * abs(sin(52 * atan2(z, x) - 2.5 * y))
        } 0.7
      }
      finish { ambient 0 diffuse 0.7 specular 0.25 roughness 0.035 }
    }
  }
  // front sleeve
  lathe {
    linear_spline
    8,
    <0, 13.5>, <20.5, 13.5>, <21.5, 15>, <21.5, 32>, <20, 36>, <16.5, 38.5>, <15, 39>, <0, 39>
    rotate z * -90
    texture {
      // its front edge is what meets the work and the bench: rubbed pale
      // and dull in patches and short scuffs round the rim
      pigment {
        function { min(0.99, max(0, (x - 29.5) / 5) * max(0, 1.6 * (f_noise3d(x * 0.45, y * 1.1, z * 1.1)
                                                                + 0.4 * f_noise3d(x * 2, y * 3, z * 3) - 0.62))) }
        color_map { [0 color srgb 0.06] [0.15 color srgb 0.075] [0.5 color srgb 0.2] [1 color srgb 0.27] }
      }
      normal { radial 0.7 frequency 24 triangle_wave }
      finish { ambient 0 diffuse 0.7 specular 0.25 roughness 0.03 }
    }
  }
  // grip ribs moulded round the front sleeve
  #for (I, 0, 35)
    box { <16, -0.9, 0>, <33, 0.9, 22.3> rotate x * (I * 10) texture { T_Rib_Worn } }
  #end
  // bright steel nose
  lathe {
    linear_spline
    6,
    <0, 38>, <15.5, 38>, <15.5, 42>, <13, 47>, <10.5, 49>, <0, 49>
    rotate z * -90
    texture { T_Nose }
  }
  // three jaws standing out of the nose, closing on the bit: each a bar in
  // its slot whose inner face rests on the shank and whose outer face is
  // ground to a slope toward the front
  #for (I, 0, 2)
    intersection {
      box { <40, -2.6, Bit_R>, <62, 2.6, 12> }
      plane { <0.36, 0, 1>, (10.5 + 0.36 * 45) / vlength(<0.36, 0, 1>) }
      rotate x * (I * 120 + 25)
      texture { T_Jaw }
    }
  #end
  translate x * Chuck_X
}

// Red ring between the nose of the gear housing and the chuck.
#declare Red_Ring = object {
  Rounded_Disc(25.5, 10.5, 2.6)
  rotate z * -90
  translate x * (66 - 1.5)
  texture { T_Red }
}

// Twist bit: two helical flutes and a 118 degree point.
#declare Bit_X0    = Chuck_X + 42;   // held deep in the jaws
#declare Flute_X0  = Bit_X0 + 28;
#declare Bit_Tip_X = Bit_X0 + 90;
#declare Flute_Pitch = 26;
#declare F_Flutes = function(x, y, z) {
  sqrt(y * y + z * z)
  - Bit_R * (0.32 + 0.68 * pow(abs(cos(atan2(z, y) - 2 * pi * x / Flute_Pitch)), 0.45))
}
#declare Bit = union {
  cylinder { <Bit_X0, 0, 0>, <Flute_X0 + 0.5, 0, 0>, Bit_R - 0.15 }
  intersection {
    isosurface {
      function { F_Flutes(x, y, z) }
      contained_by { box { <Flute_X0, -Bit_R - 0.1, -Bit_R - 0.1>, <Bit_Tip_X, Bit_R + 0.1, Bit_R + 0.1> } }
      max_gradient 5
      accuracy 0.002
    }
    union {
      cylinder { <Flute_X0 - 1, 0, 0>, <Bit_Tip_X - Bit_R * 0.62, 0, 0>, Bit_R + 1 }
      cone { <Bit_Tip_X - Bit_R * 0.62, 0, 0>, Bit_R + 0.05, <Bit_Tip_X, 0, 0>, 0.0 }
    }
  }
  texture { T_Bit }
}

// Each shell loses only the cuts that lie in it, so that a ray meeting
// one shell need not be tested against every slot and well of the others.
#macro Wells(X0, X1, Y0, Y1)
  union {
    #for (I, 0, 5)
      #local P = Screw_Spots[I];
      #if (P.x > X0 & P.x < X1 & P.y > Y0 & P.y < Y1)
        union {
          cylinder { <P.x, P.y, -50>, <P.x, P.y, -Screw_Depth(I) + Bore_Depth + max(Screw_Sink[I], 0)>, 3.4 }
          // the bore's mouth is countersunk a little in the mould
          cone { <P.x, P.y, -Screw_Depth(I) - 0.6>, 5.0, <P.x, P.y, -Screw_Depth(I) + 0.9>, 3.4 }
          texture { T_Bore_Lit translate <P.x, P.y, 0> }
        }
      #end
    #end
  }
#end
#declare Drill = union {
  difference {
    object { Motor_Shell }
    object { Vents }
    Wells(-122, 14, -40, 40)
  }
  difference {
    object { Gear_Shell }
    Wells(14, 66, -40, 40)
  }
  difference {
    object { Grip_Shell }
    Wells(-122, 0, -200, -40)
  }
  texture { T_Body }
}
// The printed films stand a hair proud of the plastic, so that their edges
// catch the light: the skin of the shell blown up by Lift in thickness,
// inside the film's outline.
#macro Film(Shell, Half, Lift, Shape)
  intersection {
    object { Shell scale <1, 1, 1 + Lift / Half> }
    object { Shape }
  }
#end
#declare Film_Lift = 0.3;
// The unstuck corner of the label: the foil, where it lay on the skin,
// turned up about the line where it still holds, its face as printed and its
// back the grey of old adhesive with dust in it.
#macro Label_On_Skin(P)
  #local Q = vtransform(<P.x, P.y, 0>, Label_At);
  <Q.x, Q.y, trace(Motor_Shell, <Q.x, Q.y, -80>, z).z - Film_Lift>
#end
#declare Flap_A = Label_On_Skin(Label_Corner[1]);
#declare Flap_B = Label_On_Skin(Label_Corner[2]);
#declare Flap_C = Label_On_Skin(Label_Corner[0]);
// (turned toward the camera, which looks at the skin from -Z)
#declare Flap_Up = Flap_A + vaxis_rotate(Flap_C - Flap_A, Flap_B - Flap_A, 38);
#if (Flap_Up.z > Flap_C.z)
  #declare Flap_Up = Flap_A + vaxis_rotate(Flap_C - Flap_A, Flap_B - Flap_A, -38);
#end
#declare Label_Flap = triangle {
  Flap_A, Flap_B, Flap_Up
  texture { T_Label }
  interior_texture {
    pigment { color srgb <0.52, 0.51, 0.49> }
    finish { ambient 0 diffuse 0.7 specular 0.05 roughness 0.1 }
  }
}
#declare Drill = union {
  object { Drill }
  Film(Motor_Shell, 31.5, Film_Lift, Decal_Stripe)
  Film(Motor_Shell, 31.5, Film_Lift, Label_Shape)
  Label_Flap
  texture { T_Body }
}
#declare Drill = union {
  object { Drill }
  object { Screw_Heads }
  object { Grip_Rubber texture { T_Rubber_Grip } }
  object { Trigger texture { T_Trigger } }
  object { Switches texture { T_Black } }
  object { Strain_Relief }
  object { Red_Ring }
  object { Chuck }
  object { Bit }
}

// ---- laying it down ---------------------------------------------------------
// Mirror X so the chuck faces -x (left in the picture), turn the drill onto
// its side so its Z axis points up at the camera, lift it onto the table on
// the flank of the motor housing, then swing the nose up toward the top left.
#declare Body_Half_Width = 32;
#ifndef (Tilt) #declare Tilt = -4.3; #end
#ifndef (Lift) #declare Lift = -2.05; #end
#declare Lay_Down = transform {
  scale <-1, 1, 1>
  rotate x * 90
  translate y * Body_Half_Width
  // the grip is narrower than the motor: the drill rolls onto it until the
  // foot meets the table, resting on the motor's lower edge and the foot
  translate z * 37
  rotate x * Tilt
  translate <0, Lift, -37>
  rotate y * 16
  translate <5, 0, 9>
}

object { Drill transform { Lay_Down } }

// The key light, off to the upper left like a window beside the bench.
#declare Key_Light = <-460, 400, 190>;

// ---- cable -------------------------------------------------------------------
// Leaves the strain relief up in the air (the grip is off the table while the
// drill lies on its flank), drops to the table and wanders out of the picture
// at the lower right corner.
#declare Cable_R = 3.6;
#declare Cable_A = vtransform(Relief_End - Relief_Dir * 2, Lay_Down);
// Where the cable leaves the picture: past the right edge, just above the
// corner, so that its last stretch lies in view on the paper.
#declare Cable_Exit = <252, Cable_R, -167>;
// The grip's foot stands close to the bottom edge, so the cable bends
// right at once and runs along the bottom of the picture, rising a little
// to leave by the right edge.
#declare Cable_Path = spline { natural_spline
  0.00, Cable_A,
  0.08, <Cable_A.x + 9, Cable_A.y * 0.6, Cable_A.z - 7>,
  0.28, <Cable_A.x + 40, Cable_R, Cable_A.z - 1>,
  0.60, <178, Cable_R, -180>,
  0.80, <212, Cable_R, -171>,
  1.00, Cable_Exit }
#declare Cable = Rounded_Loft(
  Cable_Path,
  spline { linear_spline 0, <Cable_R, Cable_R>, 1, <Cable_R, Cable_R> },
  y, 2, 160, 20)
object { Cable texture { T_Cable } }

// ---- studio -----------------------------------------------------------------
// From above and a little in front; the finish lets the far paper go soft.
Photo_Camera(<-20, 940, -440>, <-20, 0, -40>, 800 / 533, 25)

sky_sphere { Photo_Room }

// One small softbox off to the upper left, lower than before and like a
// window beside the bench: the drill's shadow falls one way, down and to the
// right, with a firm edge where the drill is near the paper; near enough
// that the paper greys toward the far corner.
Photo_Softbox(Key_Light, <-20, 0, -40>, 110, 150, 1.04, 5)
// Strip light from the right for a highlight along the rounded body.
Photo_Softbox(<480, 300, -120>, <0, 0, -40>, 120, 500, 0.17, 3)
// White card low on the left and in front: lifts the drill's shadow side.
Photo_Bounce_Card(<-420, 120, -320>, <-20, 30, -40>, 400, 220, 0.12)

// Seamless white paper, with dust and lint in the light.
// White paper. Where the drill and the cable lie on it hardly any light
// gets in between: a dark, tight line of shade along what touches the paper,
// which the radiosity is far too coarse to find by itself. Distance in the
// table's plane to the lines the drill and the cable rest on.
#macro Contact_Seg(A, B)
  #local Ax = A.x; #local Az = A.z;
  #local Dx = B.x - A.x; #local Dz = B.z - A.z;
  #local L2 = Dx * Dx + Dz * Dz;
  sqrt(pow(x - Ax - min(max(((x - Ax) * Dx + (z - Az) * Dz) / L2, 0), 1) * Dx, 2)
     + pow(z - Az - min(max(((x - Ax) * Dx + (z - Az) * Dz) / L2, 0), 1) * Dz, 2))
#end
// on its motor's lower edge and on the foot of the grip
#declare F_Drill_Contact = function {
  min(Contact_Seg(<55, 0, -20>, <112, 0, -36>), Contact_Seg(<42, 0, -152>, <66, 0, -153>))
}
// along the cable, from where it comes down onto the paper
#declare Cable_Rest = array[15];
#for (K, 0, 14)
  #declare Cable_Rest[K] = Cable_Path(0.30 + K * 0.05);
#end
#declare F_Cable_Contact = function {
  min(
    #for (K, 0, 12)
      Contact_Seg(Cable_Rest[K], Cable_Rest[K + 1]),
    #end
    Contact_Seg(Cable_Rest[13], Cable_Rest[14])) - Cable_R
}
#declare F_Contact = function { max(0, min(F_Drill_Contact(x, y, z), F_Cable_Contact(x, y, z))) }
// The shade under what touches the paper is the key light's: it lies on
// the side away from the light, the wider part of it thrown further.
#declare Shade_Dir = vnormalize(<Key_Light.x - 40, 0, Key_Light.z + 80>);
#declare Shade_X = -1.2 * Shade_Dir.x;
#declare Shade_Z = -1.2 * Shade_Dir.z;
// The cable lying on the paper throws a short shadow of its own away from
// the key light, firm beside it; the radiosity alone melts it into the
// paper. Its line moved by the shadow's throw at half the cable's height.
#declare Throw_X = (Key_Light.x - 150) * (-Cable_R / Key_Light.y);
#declare Throw_Z = (Key_Light.z + 190) * (-Cable_R / Key_Light.y);
#declare F_Cable_Cast = function {
  select(F_Cable_Contact(x, y, z) - 12, 
    0.45 * min(1, exp(-max(0, F_Cable_Contact(x - Throw_X, y, z - Throw_Z) + 0.6) / 1.8)), 0)
}
// The foot carries most of the drill's weight: the paper is darkest there.
#declare F_Foot_Contact = function { Contact_Seg(<42, 0, -152>, <66, 0, -153>) }
// Where the cable hangs in the air from the grip down to the paper it casts
// its own shadow, thrown away from the key light and blurring the higher
// the cable is: the cable's line projected from the softbox's centre.
#declare Cable_Hang = array[7];
#declare Cable_Hang_H = array[7];
#for (K, 0, 6)
  #local P = Cable_Path(K * 0.05);
  #declare Cable_Hang[K] = Key_Light + (P - Key_Light) * (Key_Light.y / (Key_Light.y - P.y));
  #declare Cable_Hang_H[K] = max(P.y - Cable_R, 0);
#end
#macro Hang_Shade(K)
  #local H = (Cable_Hang_H[K] + Cable_Hang_H[K + 1]) / 2;
  0.7 * exp(-H / 60)
  * exp(-max(0, Contact_Seg(Cable_Hang[K], Cable_Hang[K + 1]) - Cable_R * 0.9) / (1.5 + 0.3 * H))
#end
#declare F_Cable_Hang = function {
  max(
    #for (K, 0, 4)
      Hang_Shade(K),
    #end
    Hang_Shade(5))
}
// The paper is never one even white: a fine tooth from the pulp, a mottle
// from its thickness, and broad clouds a few shades apart, as a roll of
// paper is never quite even, the darker ones a little warmer. All in one
// function, for the paper fills most rays the radiosity sends.
#declare Fn_Tooth = function { pattern { granite scale 0.6 } }
#declare Fn_Mottle = function { pattern { bozo turbulence 0.6 scale 45 } }
#declare Fn_Clouds = function { pattern { bozo turbulence 0.35 octaves 3 scale <260, 1, 200> } }
// The pulp's fibres lie mostly one way, in faint streaks a few millimetres
// long that the lens still resolves.
#declare Fn_Fibre = function { pattern { wrinkles turbulence 0.3 scale <9, 1, 2.2> rotate y * 14 } }
#declare Fn_Paper = function {
  ((0.94 + 0.04 * Fn_Tooth(x, y, z) + 0.06 * Fn_Mottle(x, y, z) + 0.09 * Fn_Fibre(x, y, z))
   * (0.955 + 0.055 * min(max((Fn_Clouds(x, y, z) - 0.2) / 0.6, 0), 1))
   - 0.915) / 0.18
}
#macro Img7_Paper(Col, Seed)
  #local S = seed(Seed);
  #local Off = <RRand(-500, 500, S), 0, RRand(-500, 500, S)>;
  #local F_Paper = finish { ambient 0 diffuse 0.85 specular 0.04 roughness 0.08 }
  plane {
    y, 0
    texture {
      pigment {
        function { Fn_Paper(x, y, z) }
        color_map { [0 color Col * <0.871, 0.867, 0.858>] [1 color Col * 1.06] }
        translate Off
      }
      // long shallow waves where it has not lain flat
      normal {
        average
        normal_map {
          [1 granite 0.12 scale 0.35]
          [1 bumps 0.08 scale <80, 1, 60>]
          [1 bumps 0.187 scale <170, 1, 120> rotate y * 25]
        }
        translate Off
      }
      finish { F_Paper }
    }
    // the shade where the drill and the cable rest on the paper
    texture {
      pigment {
        function {
          min(0.99, 0.7 * exp(-F_Contact(x - Shade_X, y, z - Shade_Z) / 3)
                 + 0.25 * exp(-F_Contact(x - 6 * Shade_X, y, z - 6 * Shade_Z) / 11)
                 + 0.35 * exp(-F_Foot_Contact(x - Shade_X, y, z - Shade_Z) / 2.2) + F_Cable_Hang(x, y, z)
                 + F_Cable_Cast(x, y, z))
        }
        color_map { [0 color rgbt <0.06, 0.055, 0.05, 1>] [1 color rgbt <0.06, 0.055, 0.05, 0>] }
      }
      finish { F_Paper }
    }
  }
#end
Img7_Paper(rgb 0.96, 71)
// Only a little dust: a loose drift by the grip's foot, a few grains and a
// fibre or two elsewhere, of all sizes.
Photo_Dust(72, 8, 60, 150, -170, -120, rgb 0.55, rgb 0.25, 1.5)
Photo_Dust(74, 5, -380, -300, 120, 220, rgb 0.6, rgb 0.3, 1.2)
Photo_Dust(75, 7, -420, 380, -360, 260, rgb 0.55, rgb 0.25, 2.4)
