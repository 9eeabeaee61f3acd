// Combination pliers, closed, lying on a red-orange table: steel head with
// the jaws pointing left, dark green plastic grips reaching to the right.
// Units are millimetres; the pivot rivet is the origin while modelling.
//
// The game only shows the upper ~450 of the 547 rows, so the pliers sit a
// little above the picture's centre and the bottom strip is empty table.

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
  angle 29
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
#declare T_Head = texture {
  pigment { color rgb <0.58, 0.59, 0.61> }
  normal  { N_Satin }
  finish  { F_Bright_Steel }
}
#declare T_Rivet = texture {
  pigment { color rgb <0.50, 0.50, 0.50> }
  normal  { N_Satin }
  finish  { F_Bright_Steel reflection { 0.35, 0.5 metallic } }
}
#declare T_Grip = texture {
  pigment { color srgb <0.06, 0.32, 0.14> }
  normal  { N_Plastic_Grain }
  finish  { F_Glossy_Plastic }
}

// ---- geometry --------------------------------------------------------------
#declare Head_T   = 10;      // thickness of the steel head
#declare Tip_X    = -64;
#declare Head_End = 4;       // the head bar ends inside the joint disc
#declare Grip_Y   = 6.0;     // centre height of head and grips above the table

#macro Head_U(X) ((X - Tip_X) / (Head_End - Tip_X)) #end

// Both closed jaws as one forged bar: blunt rounded nose, widening toward
// the joint, slightly thinner at the tip. <half thickness, half width>.
#declare Head_Bar = Rounded_Loft(
  spline { linear_spline
    0, <Tip_X, Grip_Y, 0>,
    1, <Head_End, Grip_Y, 0> },
  spline { natural_spline
    Head_U(-64.0), <1.6, 2.2>,
    Head_U(-63.6), <2.6, 3.4>,
    Head_U(-62.6), <3.1, 4.2>,
    Head_U(-60),   <3.3, 4.6>,
    Head_U(-50),   <3.5, 5.1>,
    Head_U(-40),   <3.8, 6.1>,
    Head_U(-30),   <4.2, 7.8>,
    Head_U(-20),   <4.6, 10.2>,
    Head_U(-10),   <4.9, 12.6>,
    Head_U(Head_End), <5.0, 13.4> },
  y, 3.6, 90, 56)

// The lens-shaped opening between the jaws for gripping round stock.
#declare Pipe_Grip = intersection {
  cylinder { <0, -1, 0>, <0, 20, 0>, 9 translate z * -6.9 }
  cylinder { <0, -1, 0>, <0, 20, 0>, 9 translate z *  6.9 }
  translate x * -27
}

// Meeting line of the jaws: a fine slit with small serration notches toward
// the nose, and a straight hairline where the cutting edges meet.
#declare Jaw_Line = union {
  box { <Tip_X - 1, -1, -0.22>, <-33, 20, 0.22> }
  #local I = 0;
  #while (I < 12)
    box { <-0.45, -1, -0.45>, <0.45, 20, 0.45> rotate y * 45
          translate x * (Tip_X + 2 + I * 2.4) }
    #local I = I + 1;
  #end
  box { <-22, -1, -0.14>, <-7, 20, 0.14> }
}

#declare Joint_R = 13.9;
#declare Joint = union {
  object { Rounded_Disc(Joint_R, Head_T, 2.2) translate y * (Grip_Y - Head_T / 2) }
  // rivet head, a low dome standing a little proud of the joint
  union {
    object { Rounded_Disc(4.4, 0.5, 0.2) }
    intersection {
      sphere { 0, 1 scale <4.2, 0.45, 4.2> }
      plane { -y, 0 }
      translate y * 0.5
    }
    translate y * (Grip_Y + Head_T / 2 - 0.3)
    texture { T_Rivet }
  }
}

#declare Head = union {
  difference {
    object { Head_Bar }
    object { Pipe_Grip }
    object { Jaw_Line }
  }
  object { Joint }
  texture { T_Head }
}

// One handle: a forged steel core leaving the joint, then the dipped plastic
// grip with a finger guard at the front and a fuller end. Side = +1 / -1.
#macro Handle(Side)
  union {
    object {
      Rounded_Loft(
        spline { natural_spline
          0.0, <-4, Grip_Y, Side * 1.5>,
          0.3, < 8, Grip_Y, Side * 5.2>,
          0.6, <18, Grip_Y, Side * 6.9>,
          1.0, <32, Grip_Y, Side * 8.2> },
        spline { linear_spline 0, <3.7, 3.6>, 1, <3.4, 3.2> },
        y, 4, 40, 24)
      texture { T_Head }
    }
    object {
      Rounded_Loft(
        spline { natural_spline
          0.00, < 24, Grip_Y, Side * 7.3>,
          0.10, < 34, Grip_Y, Side * 8.3>,
          0.24, < 48, Grip_Y, Side * 9.9>,
          0.46, < 70, Grip_Y, Side * 12.2>,
          0.71, < 95, Grip_Y, Side * 15.4>,
          0.88, <112, Grip_Y, Side * 17.8>,
          1.00, <124, Grip_Y, Side * 19.8> },
        spline { natural_spline
          0.000, <4.0, 4.6>,
          0.015, <5.2, 6.0>,
          0.050, <5.8, 7.0>,     // finger guard
          0.100, <5.3, 6.2>,
          0.240, <5.0, 5.9>,
          0.460, <4.9, 5.8>,
          0.710, <5.3, 6.3>,
          0.860, <6.0, 6.9>,
          0.950, <5.6, 6.4>,
          0.985, <4.2, 4.9>,
          1.000, <1.4, 1.8> },
        y, 2.6, 120, 40)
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
  translate x * -28     // centre the whole tool on the picture
  rotate y * -2         // not laid perfectly square, as by hand
}
