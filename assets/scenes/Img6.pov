// Combination pliers, closed, lying on a red-orange table: steel head with
// the jaws pointing left, dark green plastic grips reaching to the right.
// Units are millimetres; the pivot rivet is the origin while modelling, x runs
// from the jaws toward the handles, y is up and z across the tool.
//
// The game only shows the upper ~450 of the 547 rows, so the pliers sit a
// little above the picture's centre and the bottom strip is empty table.
//
// What tells combination pliers from long-nose pliers at a glance is the head:
// short and broad, with three working zones one behind the other along the
// closed jaws (toothed flat grip at the nose, the round pipe grip, the side
// cutters), and the S-shaped seam of the lap joint around a modest rivet.

#version 3.7;
#include "tools-b.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Studio_Radiosity(60)
}

camera {
  perspective
  location <0, 360, -250>
  look_at  <0, 0, 7>
  right x * 800 / 547
  up y
  angle 28
}

sky_sphere { Studio_Sky }

// Long overhead softbox behind the pliers: the top of the head mirrors it.
Softbox(<-70, 400, 320>, <0, 0, 0>, 340, 120, 0.55, 5)
// Key light from the upper left for a soft shadow down and to the right.
Softbox(<-260, 320, 160>, <0, 0, 0>, 120, 120, 0.50, 6)
// Fill from the camera side.
Softbox(<220, 240, -320>, <0, 0, 0>, 200, 200, 0.18, 3)

Table_Floor(srgb <0.93, 0.33, 0.12>)

// ---- materials -------------------------------------------------------------
// Forged head, polished after hardening but not mirror-bright.
#declare T_Head = texture {
  pigment { color rgb <0.56, 0.57, 0.59> }
  normal  { N_Satin }
  finish  { F_Bright_Steel reflection { 0.45, 0.65 metallic } }
}
// Ground faces (cutter bevels, tooth chamfers) are brighter and finely lined.
#declare T_Ground = texture {
  pigment { color rgb <0.70, 0.71, 0.73> }
  normal  { gradient x 0.25 scale 0.12 }
  finish  { F_Bright_Steel diffuse 0.35 reflection { 0.30, 0.5 metallic } }
}
// The cutter bevels are ground across and left duller than the polished
// head, so the lens of the side cutters stands out as its own zone.
#declare T_Bevel = texture {
  pigment { color rgb <0.50, 0.51, 0.53> }
  normal  { gradient z 0.35 scale 0.1 }
  finish  { F_Bright_Steel diffuse 0.45 reflection { 0.12, 0.3 metallic } }
}
// Inside the closed slit between the jaws little light gets in.
#declare T_Slit = texture {
  pigment { color rgb 0.04 }
  finish { ambient 0 diffuse 0.4 specular 0.2 roughness 0.05 }
}
#declare T_Rivet = texture {
  pigment { color rgb <0.50, 0.50, 0.50> }
  normal  { N_Satin }
  finish  { F_Bright_Steel diffuse 0.3 reflection { 0.25, 0.4 metallic } }
}
// Moulded covers: satin, not glossy, with the fine grain of the mould.
#declare T_Grip = texture {
  pigment { color srgb <0.05, 0.30, 0.13> }
  normal  { granite 0.12 scale 0.9 }
  finish  {
    ambient 0
    diffuse 0.78
    specular 0.28
    roughness 0.025
    reflection { 0.01, 0.07 falloff 3 }
  }
}

// ---- geometry --------------------------------------------------------------
#declare Mid_Y    = 6.6;     // mid-plane of the tool above the table
#declare Head_T   = 10;      // thickness of the steel head
#declare Top_Y    = Mid_Y + Head_T / 2;
#declare Tip_X    = -44;
#declare Head_End = 16;

#macro Head_U(X) ((X - Tip_X) / (Head_End - Tip_X)) #end

// The closed head as one forged piece seen from above: a blunt, squarish nose
// widening steadily to the joint. <half thickness, half width>.
#declare Head_Bar = Rounded_Loft(
  spline { linear_spline
    0, <Tip_X, Mid_Y, 0>,
    1, <Head_End, Mid_Y, 0> },
  spline { natural_spline
    Head_U(-44.0), <3.2, 4.6>,
    Head_U(-43.6), <4.0, 6.0>,
    Head_U(-42.8), <4.3, 6.7>,
    Head_U(-41),   <4.4, 7.0>,
    Head_U(-30),   <4.6, 7.9>,
    Head_U(-18),   <4.8, 9.3>,
    Head_U(-8),    <5.0, 10.9>,
    Head_U(0),     <5.0, 11.9>,
    Head_U(7),     <5.0, 11.6>,
    Head_U(13),    <5.0, 10.0>,
    Head_U(Head_End), <4.8, 8.8> },
  y, 4.5, 110, 64)

// Flat grip at the nose: the tooth flanks are chamfered along the meeting
// line, and their cross-hatched teeth show on the chamfers from above.
#declare Grip_X0 = Tip_X - 1;
#declare Grip_X1 = -31;
#declare Chamfer_W = 2.2;    // width of each chamfer on the top face
#declare Chamfer_D = 1.6;    // depth at the meeting line
#declare Chamfer_S = Chamfer_D / Chamfer_W;
#declare Grip_Chamfers = intersection {
  intersection {
    plane { <0, -1,  Chamfer_S>, 0 }
    plane { <0, -1, -Chamfer_S>, 0 }
    translate y * (Top_Y - Chamfer_D)
  }
  box { <Grip_X0, Top_Y - Chamfer_D - 0.1, -4>, <Grip_X1, Top_Y + 1, 4> }
}
// Teeth across the jaws, and two finer grooves along each chamfer crossing
// them: the cross-hatched gripping faces.
#declare Grip_Teeth = union {
  #local I = 0;
  #while (Tip_X + 0.9 + I * 1.25 < Grip_X1 - 0.5)
    box { <-0.42, Top_Y - 2.2, -0.42>, <0.42, 30, 0.42> rotate y * 45
          scale <1, 1, 4.2>
          translate x * (Tip_X + 0.9 + I * 1.25) }
    #local I = I + 1;
  #end
  #for (K, 0, 1)
    #local C = 0.75 + K * 0.75;
    #for (Side, -1, 1, 2)
      box { <Tip_X - 1, -0.22, -0.22>, <Grip_X1 - 0.6, 0.22, 0.22>
            rotate x * 45
            translate <0, Top_Y - Chamfer_D + Chamfer_S * C, Side * C> }
    #end
  #end
}

// Round pipe grip: a lens-shaped opening between the jaws, toothed inside.
#declare Pipe_X = -25.0;
#declare Pipe_L = 11.5;      // length of the opening
#declare Pipe_H = 4.1;       // half width of the opening
#declare Pipe_R = (Pipe_L * Pipe_L / 4 + Pipe_H * Pipe_H) / (2 * Pipe_H);
#declare Pipe_Grip = union {
  intersection {
    cylinder { <0, -1, 0>, <0, 30, 0>, Pipe_R translate z * -(Pipe_R - Pipe_H) }
    cylinder { <0, -1, 0>, <0, 30, 0>, Pipe_R translate z *  (Pipe_R - Pipe_H) }
  }
  // teeth: small half-round notches all round the rim
  #local A = -asin(Pipe_L / 2 / Pipe_R) + 0.05;
  #local A1 = -A;
  #while (A < A1)
    cylinder { <0, -1, 0>, <0, 30, 0>, 0.42
      translate <Pipe_R * sin(A), 0, Pipe_R * cos(A) - (Pipe_R - Pipe_H)> }
    cylinder { <0, -1, 0>, <0, 30, 0>, 0.42
      translate <Pipe_R * sin(A), 0, -(Pipe_R * cos(A) - (Pipe_R - Pipe_H))> }
    #local A = A + 1.15 / Pipe_R;
  #end
  translate x * Pipe_X
}

// Side cutters: each jaw has a ground bevel down to the cutting edge at the
// meeting line. The wheel leaves it hollow, so seen from above the two
// bevels together make a narrow lens with the cutting edges along its middle.
// Each bevel is a sphere round the wheel's contact, centred above the other
// jaw; its size follows from the half length and width of the lens on the
// top face and the depth of the bevel at the meeting line.
#declare Cut_X = -13.4;
#declare Cut_L = 5.8;        // half length of the lens
#declare Cut_W = 3.3;        // width of each bevel on the top face
#declare Cut_D = 2.6;        // depth at the cutting edge
#declare Cut_H = (Cut_L * Cut_L - Cut_D * Cut_D) / (2 * Cut_D);
#declare Cut_A = Cut_L * Cut_L + Cut_H * Cut_H;
#declare Cut_C = (Cut_A - Cut_H * Cut_H - Cut_W * Cut_W) / (2 * Cut_W);
#declare Cut_R = sqrt(Cut_A + Cut_C * Cut_C);
#declare Cutter_Bevels = union {
  #for (Side, -1, 1, 2)
    intersection {
      sphere { <0, Cut_H, -Side * Cut_C>, Cut_R }
      plane { -Side * z, 0 }
    }
  #end
  translate <Cut_X, Top_Y, 0>
}

#declare Lap_R = 10.2;

// The meeting line of the jaws, a fine slit from the nose to the joint.
#declare Jaw_Slit = box { <Tip_X - 1, -1, -0.2>, <Cut_X + Cut_L - 1, 30, 0.2> }

// Lap joint: one half lies over the other round the rivet, so its edge shows
// on the top as an S: an arc round the front of the rivet into the far jaw,
// and another behind it into the near handle.
#declare Lap_Seam = union {
  intersection {
    torus { Lap_R, 0.16 scale <1, 6, 1> }
    box { <-20, -5, 0>, <3.5, 5, 20> }
  }
  intersection {
    torus { Lap_R, 0.16 scale <1, 6, 1> }
    box { <-3.5, -5, -20>, <20, 5, 0> }
  }
  box { <Lap_R - 0.16, -5, -0.13>, <40, 5, 0.13> }
  translate y * Top_Y
}

// Rivet: a low dome of sensible size, peened slightly proud of the joint.
#declare Rivet = union {
  cylinder { <0, Top_Y - 1, 0>, <0, Top_Y + 0.12, 0>, 4.1 }
  intersection {
    sphere { 0, 1 scale <4.0, 0.35, 4.0> }
    plane { -y, 0 }
    translate y * (Top_Y + 0.1)
  }
  texture { T_Rivet }
}

#declare Head = union {
  difference {
    object { Head_Bar texture { T_Head } }
    object { Grip_Chamfers texture { T_Ground } }
    object { Grip_Teeth texture { T_Ground } }
    object { Pipe_Grip texture { T_Ground } }
    object { Cutter_Bevels texture { T_Bevel } }
    object { Jaw_Slit texture { T_Slit } }
    object { Lap_Seam texture { T_Head } }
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
// <half thickness, half width>
#declare Cover_Size = spline { natural_spline
  Cover_U( 21.0), <3.8, 3.6>,
  Cover_U( 25.0), <5.3, 5.0>,
  Cover_U( 30.0), <6.4, 6.3>,     // finger guard
  Cover_U( 37.0), <5.8, 6.0>,
  Cover_U( 55.0), <5.3, 6.8>,
  Cover_U( 80.0), <5.1, 6.5>,     // waist
  Cover_U(105.0), <5.4, 6.9>,
  Cover_U(122.0), <5.8, 7.6>,
  Cover_U(129.0), <6.1, 8.4>,
  Cover_U(134.8), <5.5, 7.5>,     // neck before the flared lip
  Cover_U(139.4), <6.5, 9.0>,
  Cover_U(141.5), <6.1, 8.6>,
  Cover_U(142.6), <4.6, 6.6>,
  Cover_U(143.0), <3.0, 4.4>,
  Cover_U(143.2), <1.4, 2.0>
}

#macro Handle(Side)
  union {
    object {
      Rounded_Loft(
        spline { natural_spline
          0.0, < 6, Mid_Y, Side * 2.6>,
          0.3, <14, Mid_Y, Side * 3.6>,
          1.0, <30, Mid_Y, Side * 5.2> },
        spline { linear_spline 0, <4.2, 3.4>, 1, <3.8, 2.8> },
        y, 4, 30, 24)
      texture { T_Head }
    }
    object {
      Rounded_Loft(Cover_Path, Cover_Size, y, 3.4, 130, 48)
      scale <1, 1, Side>
      texture { T_Grip }
    }
  }
#end

#declare Pliers = union {
  object { Head }
  Handle(1)
  Handle(-1)
}

object {
  Pliers
  rotate z * -0.5       // resting on the flared grips and the tip of the nose
  translate x * -50     // centre the whole tool on the picture
  rotate y * -2         // not laid perfectly square, as by hand
}
