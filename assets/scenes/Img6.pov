// Combination pliers, closed, lying on red-orange paper: steel head with the
// jaws pointing left, dark green plastic grips reaching to the right.
// Units are millimetres; the pivot rivet is the origin while modelling, x runs
// from the jaws toward the handles, y is up and z across the tool.
//
// The game only shows the upper ~450 of the 547 rows, so the pliers sit a
// little above the picture's centre and the bottom strip is empty paper.
//
// What tells combination pliers from long-nose pliers at a glance is the head:
// short and broad, with three working zones one behind the other along the
// closed jaws, and the S-shaped seam of the lap joint round a modest rivet.
// Seen from the flat side the zones read by what the eye knows from real
// pliers: two jaws meeting along a fine line that opens into a row of tiny
// gaps where the nose teeth meet tip to tip, a toothed oval eye, and the two
// flat ground facets of the side cutter whose edges meet along the line.

#version 3.7;
#include "photo-c.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Photo_Radiosity(60)
}

// ---- studio ----------------------------------------------------------------
// Seen from the front and above, a little off square; the finish lets
// the far paper go soft.
Photo_Camera(<0, 360, -250>, <0, 0, 7>, 800 / 547, 28)

sky_sphere { Photo_Room }

// Long overhead softbox behind the pliers: the flat top of the head and the
// grips mirror it. Close to the set, so the paper is brighter behind the tool
// and falls off toward the camera and the corners.
Photo_Softbox(<-70, 330, 280>, <-20, 0, 20>, 340, 120, 0.42, 4)
// Key light from the upper left for a soft shadow down and to the right.
Photo_Softbox(<-240, 260, 150>, <0, 0, 0>, 110, 110, 0.80, 5)
// Bounce card on the right and in front: fills the shadow side of the grips
// and the near wall of the head.
Photo_Bounce_Card(<230, 90, -200>, <0, 10, 0>, 300, 180, 0.10)
// A low white strip behind the set, just above the paper: the far rounded
// edges of the head and of the grips mirror it as a thin bright rim.
// It only shows in the steel: it adds nothing to the light on the set.
box {
  <-260, 30, 300>, <220, 60, 302>
  pigment { rgb 1 }
  finish { ambient 0 diffuse 0 emission 1.6 }
  no_shadow
  no_image
  no_radiosity
}
// Black flags under the overhead box leave only a strip of it for the
// polished faces to mirror: a bright band along the head with dark steel
// either side, as on a product shot, instead of an even grey.
// The flags' edges are out of focus in the mirror, so the band's edges are
// soft.
box {
  <-320, 318, -60>, <120, 319, 420>
  texture {
    pigment {
      gradient z
      color_map {
        [0.000 color rgb 0.015]
        [0.298 color rgb 0.015]
        [0.318 color rgbt 1]
        [0.334 color rgbt 1]
        [0.356 color rgb 0.015]
        [1.000 color rgb 0.015]
      }
      scale 1000
      translate z * -100
    }
    finish { ambient 0 diffuse 0.2 }
  }
  no_shadow
  no_image
}

#declare Paper_Col = srgb <0.93, 0.33, 0.12>;
Photo_Paper(Paper_Col, 61)
// Dust only here and there: a few grains in a loose drift near the grips, a
// couple of lint fibres, and odd grains elsewhere, of all sizes.
Photo_Dust(62, 9, 95, 150, -70, -35,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 1.3)
Photo_Dust(64, 5, -190, -120, 60, 120,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 0.9)
Photo_Dust(65, 6, -200, 200, -120, 200,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 1.8)

// ---- materials -------------------------------------------------------------
// The flat faces of the head are polished along the tool: a near mirror
// with fine lines from the belt running lengthwise, which stretch every
// reflection a little along the tool.
#declare N_Polish = normal {
  average
  normal_map {
    [2 bumps 0.012 scale <8, 1, 0.6>]
    [1 bumps 0.01 scale <25, 1, 1.5>]
    [1 wrinkles 0.006 scale 5]
  }
}
#declare T_Polished = texture {
  pigment {
    bozo
    color_map { [0 color rgb <0.56, 0.57, 0.59>] [1 color rgb <0.62, 0.63, 0.65>] }
    scale <6, 1, 1.5>
  }
  normal  { N_Polish }
  finish  {
    ambient 0 diffuse 0.06 brilliance 4 specular 0.6 roughness 0.004 metallic 1
    reflection { 0.62, 0.80 metallic }
  }
}
// Grease left by a thumb: the mirror goes dull and milky.
#declare T_Smudged = texture {
  pigment { color rgb <0.60, 0.61, 0.62> }
  normal  { bumps 0.06 scale 0.6 }
  finish  {
    ambient 0 diffuse 0.3 brilliance 1.5 specular 0.35 roughness 0.03 metallic 0.6
    reflection { 0.25, 0.35 metallic }
  }
}
#declare T_Forged = texture {
  pigment { color rgb <0.20, 0.21, 0.22> }
  normal  { granite 0.08 scale 1.2 }
  finish  { F_Dark_Steel diffuse 0.35 reflection { 0.06, 0.18 metallic } }
}
// The walls of the head are left as forged and then tumbled: a dull,
// pitted grey that shows light only as a broad sheen.
#declare T_Wall = texture {
  pigment {
    granite
    color_map { [0 color rgb <0.30, 0.31, 0.33>] [1 color rgb <0.40, 0.41, 0.43>] }
    scale 1.5
  }
  normal  { granite 0.12 scale 1.0 }
  finish  {
    ambient 0 diffuse 0.35 brilliance 1.5 specular 0.35 roughness 0.04 metallic 0.8
    reflection { 0.12, 0.25 metallic }
  }
}
// Polished faces upward, the forged walls round the sides; a thumb print on
// the upper jaw and a smaller one near the joint.
#declare F_Print_Jaw = Photo_Fingerprint(-22, 5.5, 5.5, 4.2, 20, 3)
#declare F_Print_Joint = Photo_Fingerprint(7, -6, 4.5, 3.5, -35, 5)
#declare T_Head = texture {
  slope { y }
  texture_map {
    [0.62 T_Wall]
    [0.80 pigment_pattern {
            function {
              max(F_Print_Jaw(x, y, z), 0.7 * F_Print_Joint(x, y, z))
            }
          }
          texture_map { [0 T_Polished] [0.9 T_Smudged] }]
  }
}
// Ground faces (the nose bevel, the chamfers, the pipe grip's rim): bright,
// and lined across the edge by the wheel.
#declare T_Ground = texture {
  pigment { color rgb <0.70, 0.71, 0.73> }
  normal  { bumps 0.08 scale <0.3, 1, 3> }
  finish  {
    ambient 0 diffuse 0.35 brilliance 2 specular 0.6 roughness 0.015 metallic 0.8
    reflection { 0.30, 0.45 metallic }
  }
}
// The teeth are milled: duller than the faces, so the flank that faces the
// key light shows pale and the other goes dark, tooth after tooth.
#declare T_Teeth = texture {
  pigment { color rgb <0.50, 0.51, 0.53> }
  normal  { bumps 0.06 scale 0.5 }
  finish  {
    ambient 0 diffuse 0.6 brilliance 1.2 specular 0.4 roughness 0.03 metallic 0.6
    reflection { 0.10, 0.25 metallic }
  }
}
// The cutter bevels are ground finer than the rest, lined across the edge.
#declare T_Cutter = texture {
  pigment { color rgb <0.58, 0.59, 0.61> }
  normal  { bumps 0.06 scale <0.3, 1, 4> }
  finish  {
    ambient 0 diffuse 0.15 brilliance 2 specular 0.6 roughness 0.01 metallic 0.9
    reflection { 0.45, 0.65 metallic }
  }
}
// Inside the slit between the jaws little light gets in.
#declare T_Slit = texture {
  pigment { color rgb 0.10 }
  finish { ambient 0 diffuse 0.5 specular 0.3 roughness 0.05 metallic 0.8
           reflection { 0.1, 0.3 metallic } }
}
#declare T_Rivet = texture {
  pigment { color rgb <0.55, 0.55, 0.56> }
  normal  { bumps 0.03 scale 1.5 }
  finish  {
    ambient 0 diffuse 0.25 brilliance 2 specular 0.6 roughness 0.01 metallic 0.9
    reflection { 0.40, 0.55 metallic }
  }
}
// Dipped covers: satin PVC with a fine orange-peel skin from the dip and a
// slightly uneven colour.
// The two were dipped from different batches, so their greens differ a
// touch.
#macro Grip_Texture(Col, Off)
  #local P = pigment {
    bozo
    color_map { [0 color Col * 0.93] [1 color Col * 1.04] }
    scale <25, 8, 8>
    translate Off
  }
  #local N = normal {
    average
    normal_map {
      [3 granite 0.05 scale 0.35]
      [1 bumps 0.015 scale <20, 4, 4>]
      [1 wrinkles 0.03 scale <30, 5, 5>]
    }
    translate Off
  }
  // the sheen comes and goes: where hands have rubbed the skin it is
  // duller, where the dip ran thick it is glossier
  texture {
    bozo
    texture_map {
      [0.40 pigment { P } normal { N }
            finish { ambient 0 diffuse 0.72 specular 0.45 roughness 0.05
                     reflection { 0.03, 0.12 falloff 3 } }]
      [0.62 pigment { P } normal { N }
            finish { ambient 0 diffuse 0.68 specular 0.65 roughness 0.035
                     reflection { 0.05, 0.18 falloff 3 } }]
    }
    scale <70, 14, 14>
    translate Off * 1.3
  }
#end
#declare T_Grip_A = Grip_Texture(srgb <0.055, 0.29, 0.13>, <13, 0, 7>)
#declare T_Grip_B = Grip_Texture(srgb <0.05, 0.275, 0.135>, <-40, 3, 21>)

// ---- geometry --------------------------------------------------------------
#declare Mid_Y    = 6.6;     // mid-plane of the joint above the table
#declare Head_T   = 10;      // thickness of the steel at the joint
#declare Base_Y   = Mid_Y - Head_T / 2;
#declare Top_Y    = Mid_Y + Head_T / 2;
#declare Tip_X    = -44;
#declare Lap_Drop = 0.55;    // how far the lower half's face lies below the upper
#declare Head_End = 16;

#macro Head_U(X) ((X - Tip_X) / (Head_End - Tip_X)) #end

// Half thickness and half width of the forging along its length: the jaws
// thin and narrow toward the nose, the joint is a broad round boss, and
// behind it the arms draw in toward the handles. <half thickness, half width>
#declare Head_Size = spline { natural_spline
  Head_U(-44.0), <2.2, 4.2>,
  Head_U(-43.6), <2.8, 5.6>,
  Head_U(-42.8), <3.1, 6.2>,
  Head_U(-41),   <3.3, 6.5>,
  Head_U(-30),   <3.8, 7.5>,
  Head_U(-18),   <4.4, 9.1>,
  Head_U(-8),    <4.85, 10.9>,
  Head_U(0),     <5.0, 11.9>,
  Head_U(7),     <5.0, 11.5>,
  Head_U(13),    <4.95, 9.9>,
  Head_U(Head_End), <4.8, 8.8>
}
// The underside lies flat, so the top face slopes down toward the nose.
#macro Head_Top(X) (Base_Y + 2 * Head_Size(Head_U(X)).x) #end
#macro Head_Half_W(X) (Head_Size(Head_U(X)).y) #end

#declare Head_Bar = Rounded_Loft(
  spline { natural_spline
    0,   <Tip_X, Base_Y + Head_Size(0).x, 0>,
    0.2, <Tip_X + 12, Base_Y + Head_Size(0.2).x, 0>,
    0.45, <Tip_X + 27, Base_Y + Head_Size(0.45).x, 0>,
    0.7, <Tip_X + 42, Base_Y + Head_Size(0.7).x, 0>,
    1,   <Head_End, Base_Y + Head_Size(1).x, 0> },
  Head_Size, y, 4.5, 120, 80)

// The nose is ground back at an angle across its top, so the tip is a
// narrow bevel rather than a square end.
#declare Nose_Bevel = plane {
  <sin(radians(28)), -cos(radians(28)), 0>, 0
  translate <Tip_X + 0.3, Head_Top(Tip_X + 0.3) - 1.1, 0>
}

// Flat grip at the nose: the jaws meet along a line and their teeth are cut
// straight across, deep enough to show as grooves over the top faces; the
// edges along the line are chamfered, so the teeth catch the light.
#declare Grip_X1 = -32.5;
#declare Grip_Teeth = union {
  #local S = seed(66);
  #local I = 0;
  #while (Tip_X + 2.0 + I * 1.3 < Grip_X1)
    #local X = Tip_X + 2.0 + I * 1.3 + RRand(-0.05, 0.05, S);
    #local Wd = 0.78 * Head_Half_W(X) + RRand(-0.2, 0.2, S);
    // the near jaw belongs to the lower half, whose face lies deeper
    box { <-0.5, -0.5, 0>, <0.5, 0.5, Wd>
          rotate z * 45 scale <1, 0.95, 1>
          translate <X, Head_Top(X) + 0.06, 0> }
    box { <-0.5, -0.5, -Wd>, <0.5, 0.5, 0>
          rotate z * 45 scale <1, 0.95, 1>
          translate <X, Head_Top(X) + 0.06 - Lap_Drop, 0> }
    #local I = I + 1;
  #end
}
#declare Jaw_Slope = (Head_Top(-32) - Head_Top(-41)) / 9;
#declare Grip_Chamfers = intersection {
  plane { <0, -1,  1.1>, 0 }
  plane { <0, -1, -1.1>, 0 }
  box { <Tip_X - 1, -1, -3>, <Grip_X1 + 0.6, 3, 3> }
  translate <0, Head_Top(-36) - 0.75, 0>
  translate x * 36
  matrix <1, Jaw_Slope, 0,  0, 1, 0,  0, 0, 1,  0, 0, 0>
  translate x * -36
}

// Round pipe grip behind the flat grip: an oval eye between the jaws with a
// chamfered, toothed rim.
#declare Pipe_X = -26.6;
#declare Pipe_L = 8.8;       // length of the opening
#declare Pipe_H = 2.6;       // half width of the opening
#declare Pipe_R = (Pipe_L * Pipe_L / 4 + Pipe_H * Pipe_H) / (2 * Pipe_H);
#declare Pipe_Top = Head_Top(Pipe_X);
#macro Pipe_Lens(Grow)
  intersection {
    cone { <0, -1, 0>, Pipe_R, <0, Pipe_Top - 0.9, 0>, Pipe_R
           translate z * -(Pipe_R - Pipe_H) }
    cone { <0, -1, 0>, Pipe_R, <0, Pipe_Top - 0.9, 0>, Pipe_R
           translate z *  (Pipe_R - Pipe_H) }
  }
  intersection {
    cone { <0, Pipe_Top - 0.9, 0>, Pipe_R, <0, Pipe_Top + 0.6, 0>, Pipe_R + Grow
           translate z * -(Pipe_R - Pipe_H) }
    cone { <0, Pipe_Top - 0.9, 0>, Pipe_R, <0, Pipe_Top + 0.6, 0>, Pipe_R + Grow
           translate z *  (Pipe_R - Pipe_H) }
  }
#end
#declare Pipe_Grip = union {
  Pipe_Lens(1.3)
  // teeth: round-bottomed notches all round the rim
  #local A = -asin(Pipe_L / 2 / Pipe_R) + 0.07;
  #local A1 = -A;
  #while (A < A1)
    #for (Side, -1, 1, 2)
      cylinder { <0, -1, 0>, <0, 30, 0>, 0.36
                 translate <Pipe_R * sin(A), 0, Side * (Pipe_R * cos(A) - (Pipe_R - Pipe_H))> }
    #end
    #local A = A + 1.0 / Pipe_R;
  #end
  translate x * Pipe_X
}

// Side cutters: each jaw is ground to a flat bevel sloping down to its
// cutting edge; closed, the two edges meet along the middle, so from above
// the bevels make a narrow pointed diamond split by the edge line.
#declare Cut_X  = -13.2;
#declare Cut_L  = 6.6;       // half length of the bevels on the top face
#declare Cut_E  = 1.6;       // half length of the straight cutting edge
#declare Cut_W  = 2.6;       // width of each bevel on the top face
#declare Cut_D  = 1.05;      // depth of the bevels at the edge
#declare Cutter_Facets = intersection {
  plane { <0, -1,  Cut_D / Cut_W>, 0 }
  plane { <0, -1, -Cut_D / Cut_W>, 0 }
  plane { < Cut_D / (Cut_L - Cut_E), -1, 0>, 0 translate x *  Cut_E }
  plane { <-Cut_D / (Cut_L - Cut_E), -1, 0>, 0 translate x * -Cut_E }
  translate <Cut_X, Head_Top(Cut_X) - Cut_D, 0>
}

#declare Lap_R = 10.4;

// The meeting line of the jaws, a fine slit from the nose to the cutter;
// a hair wider at the nose, where the jaws never quite close.
#declare Jaw_Slit = union {
  box { <Tip_X - 1, -1, -0.05>, <Cut_X + Cut_E, 30, 0.05> }
  prism { linear_sweep linear_spline -1, 30, 5,
          <Tip_X - 1, -0.16>, <Grip_X1, -0.05>, <Grip_X1, 0.05>, <Tip_X - 1, 0.16>,
          <Tip_X - 1, -0.16> }
}

// Lap joint: one half lies over the other round the rivet. Outside the
// joint's disc the lower half's face sits a little below the upper one, so
// the seam is a real step: an arc round the front of the rivet into the near
// jaw, another behind it into the far arm, and the meeting line of the jaws
// between them. The upper half's edge is broken, so it catches the light.
#declare Lap_Disc_R = 12.4;
#declare Lap_Step = intersection {
  union {
    box { <-60, -1, -30>, <0, 30, 0> }
    box { <0, -1, 0>, <60, 30, 30> }
  }
  cylinder { <0, -2, 0>, <0, 40, 0>, Lap_Disc_R inverse }
  object { Head_Bar translate y * -Lap_Drop inverse texture { T_Head } }
}
// The broken edge of the upper half along the step: a narrow chamfer round
// the disc and along the jaw line.
#macro Lap_Rim(B0, B1, Sl)
  intersection {
    cylinder { <0, 0, 0>, <0, 40, 0>, Lap_Disc_R + 0.3 }
    cone { <0, -0.3, 0>, Lap_Disc_R, <0, 2, 0>, Lap_Disc_R - 2.3 * 1.4 inverse }
    box { B0, B1 }
    matrix <1, Sl, 0,  0, 1, 0,  0, 0, 1,  0, 0, 0>
    translate y * Top_Y
  }
#end
#declare Lap_Edge = union {
  Lap_Rim(<-30, -5, -30>, <0, 40, 0>,
          (Head_Top(0) - Head_Top(-Lap_Disc_R)) / Lap_Disc_R)
  Lap_Rim(<0, -5, 0>, <30, 40, 30>, 0)
  // along the jaws the top slopes, so the chamfer follows it in short runs
  #local X = Tip_X - 1;
  #while (X < -Lap_Disc_R + 0.5)
    #local X1 = min(X + 2, -Lap_Disc_R + 0.5);
    #local Xa = max(X, Tip_X);
    #local Sl = (Head_Top(X1) - Head_Top(Xa)) / (X1 - Xa);
    intersection {
      plane { <0, -1, -1.2>, 0 }
      box { <X, -3, -3>, <X1, 3, 3> }
      translate x * -Xa
      matrix <1, Sl, 0,  0, 1, 0,  0, 0, 1,  0, 0, 0>
      translate <Xa, Head_Top(Xa) - 0.35, 0>
    }
    #local X = X1;
  #end
}
#declare Wall_Seam = difference {
  cylinder { <0, Mid_Y - 0.12, 0>, <0, Mid_Y + 0.12, 0>, 30 }
  cylinder { <0, Mid_Y - 1, 0>, <0, Mid_Y + 1, 0>, 8.5 }
  box { <-10, -1, -30>, <13, 20, 30> inverse }
  scale <1.15, 1, 1>
}

// Rivet: a domed pin peened over, a little proud of the joint, with a
// shallow ring where it was set.
#declare Rivet = union {
  cylinder { <0, Top_Y - 1, 0>, <0, Top_Y + 0.05, 0>, 4.1 }
  intersection {
    sphere { 0, 1 scale <4.0, 1.0, 4.0> }
    plane { -y, 0 }
    translate y * (Top_Y - 0.1)
  }
  texture { T_Rivet }
}
#declare Rivet_Ring = torus { 4.25, 0.22 translate y * Top_Y }

#declare Head = union {
  difference {
    object { Head_Bar texture { T_Head } }
    object { Nose_Bevel texture { T_Ground } }
    object { Grip_Chamfers texture { T_Ground } }
    object { Grip_Teeth texture { T_Teeth } }
    object { Pipe_Grip texture { T_Ground } }
    object { Cutter_Facets texture { T_Cutter } }
    object { Jaw_Slit texture { T_Slit } }
    object { Lap_Step texture { T_Ground } }
    object { Lap_Edge texture { T_Ground } }
    object { Wall_Seam texture { T_Wall } }
    object { Rivet_Ring texture { T_Rivet } }
  }
  object { Rivet }
}
// One handle: the forged steel arm leaving the joint, then the moulded cover
// with a finger guard at the front and a flared end. Side = +1 / -1.
//
// With the jaws shut the handles of real pliers do not stand open in a V:
// they leave the joint almost touching and run nearly parallel, a finger's
// width apart at the ends. The finger guard bulges outwards only, so the
// centre line of the cover steps out with it.
#declare Cover_X0 = 21;
#declare Cover_X1 = 143.2;
#macro Cover_U(X) ((X - Cover_X0) / (Cover_X1 - Cover_X0)) #end
#declare Cover_Path = spline { natural_spline
  Cover_U( 21.0), < 21.0, Mid_Y,  5.0>,
  Cover_U( 30.0), < 30.0, Mid_Y,  7.4>,
  Cover_U( 45.0), < 45.0, Mid_Y,  8.2>,
  Cover_U( 80.0), < 80.0, Mid_Y, 10.3>,
  Cover_U(120.0), <120.0, Mid_Y, 12.8>,
  Cover_U(143.2), <143.2, Mid_Y, 14.4>
}
// <half thickness, half width>. Dipped covers are never quite alike: each
// gets its own small differences of thickness and of the finger waves, and
// its own dipping lump near the end. Fin: how far the finger waves shift.
#macro Cover_Size(Ft, Fw, Fin, Lump)
  spline { natural_spline
    Cover_U( 21.0), <3.8, 3.6>,
    Cover_U( 25.0), <5.3, 5.0>,
    Cover_U( 30.0), <6.5 * Ft, 6.4 * Fw>,     // finger guard
    Cover_U( 34.0), <6.2 * Ft, 6.2 * Fw>,
    Cover_U( 39.0), <5.5 * Ft, 5.7 * Fw>,
    Cover_U( 52.0 + Fin), <5.35 * Ft, 6.6 * Fw>,   // finger waves
    Cover_U( 62.0 + Fin), <5.2 * Ft, 6.4 * Fw>,
    Cover_U( 72.0 + Fin), <5.3 * Ft, 6.65 * Fw>,
    Cover_U( 82.0 + Fin), <5.15 * Ft, 6.4 * Fw>,
    Cover_U( 92.0 + Fin), <5.25 * Ft, 6.65 * Fw>,
    Cover_U(105.0), <5.4 * Ft, 6.9 * Fw>,
    Cover_U(122.0), <(5.8 + Lump) * Ft, (7.6 + Lump) * Fw>,
    Cover_U(129.0), <6.1 * Ft, 8.4 * Fw>,
    Cover_U(134.8), <5.5 * Ft, 7.5 * Fw>,     // neck before the flared lip
    Cover_U(139.4), <6.5 * Ft, 9.0 * Fw>,
    Cover_U(141.5), <6.1 * Ft, 8.6 * Fw>,
    Cover_U(142.6), <4.6, 6.6>,
    Cover_U(143.0), <3.0, 4.4>,
    Cover_U(143.2), <1.4, 2.0>
  }
#end

#macro Handle(Side, Ft, Fw, Fin, Lump, T_Cover)
  union {
    object {
      Rounded_Loft(
        spline { natural_spline
          0.0, < 6, Mid_Y, Side * 2.6>,
          0.3, <14, Mid_Y, Side * 3.6>,
          1.0, <30, Mid_Y, Side * 5.2> },
        spline { linear_spline 0, <4.2, 3.4>, 1, <3.8, 2.8> },
        y, 4, 30, 24)
      texture { T_Forged }
    }
    object {
      Rounded_Loft(Cover_Path, Cover_Size(Ft, Fw, Fin, Lump), y, 3.4, 150, 48)
      scale <1, 1, Side>
      texture { T_Cover }
    }
  }
#end

#declare Pliers = union {
  object { Head }
  Handle( 1, 1.00, 1.00,  0.0, 0.00, T_Grip_A)
  Handle(-1, 0.97, 1.02, -1.5, 0.25, T_Grip_B)
}

// Resting on the flared grip ends and the nose (the grips are thicker than
// the head, so the head tips down to the paper), centred on the
// picture, and not laid perfectly square, as by hand.
#declare Place = transform {
  rotate z * 0.45
  translate y * -1.21
  translate x * -50
  rotate y * -2
}
object { Pliers transform { Place } }

// A few grains have settled on the tool as well.
union {
  Photo_Surface_Dust(Pliers, 63, 14, -45, 145, -24, 24, rgb <0.55, 0.52, 0.50>, 0.8)
  transform { Place }
}
