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

#declare Paper_Col = srgb <0.93, 0.33, 0.12>;
Photo_Paper(Paper_Col, 61)
Photo_Dust(62, 260, -200, 200, -120, 330,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 1.0)

// ---- materials -------------------------------------------------------------
// The flat faces of the head are polished along the tool, which leaves faint
// streaks and a few fine scratches; the forged walls round it are left dark.
#declare P_Polish = pigment {
  wrinkles
  color_map {
    [0.000 color rgb <0.57, 0.58, 0.60>]
    [0.476 color rgb <0.55, 0.56, 0.58>]
    [0.480 color rgb <0.64, 0.65, 0.67>]
    [0.483 color rgb <0.55, 0.56, 0.58>]
    [1.000 color rgb <0.59, 0.60, 0.62>]
  }
  scale <9, 0.5, 0.18>
  rotate y * 4
}
#declare N_Polish = normal {
  average
  normal_map {
    [1 bumps 0.006 scale <4, 1, 0.15>]
    [1 bumps 0.004 scale 0.3]
  }
}
#declare T_Polished = texture {
  pigment { P_Polish }
  normal  { N_Polish }
  finish  { F_Bright_Steel reflection { 0.40, 0.60 metallic } }
}
// Grease left by a thumb: the mirror goes dull and milky.
#declare T_Smudged = texture {
  pigment { color rgb <0.60, 0.61, 0.62> }
  normal  { bumps 0.2 scale 0.08 }
  finish  {
    ambient 0 diffuse 0.35 brilliance 1.5 specular 0.35 roughness 0.03 metallic 0.6
    reflection { 0.10, 0.2 metallic }
  }
}
#declare T_Forged = texture {
  pigment { color rgb <0.20, 0.21, 0.22> }
  normal  { granite 0.25 scale 0.5 }
  finish  { F_Dark_Steel diffuse 0.35 reflection { 0.06, 0.18 metallic } }
}
// The walls of the head: satin steel, finished on a belt and left unpolished.
#declare T_Wall = texture {
  pigment { color rgb <0.42, 0.43, 0.45> }
  normal  { bumps 0.08 scale <3, 0.05, 0.05> }
  finish  { F_Bright_Steel diffuse 0.3 reflection { 0.25, 0.45 metallic } }
}
// Polished faces upward, the dark forged walls round the sides; a thumb
// print on the upper jaw and a smaller one near the joint.
#declare F_Print_Jaw = Photo_Fingerprint(-26, 7.5, 6.5, 4.8, 20, 3)
#declare F_Print_Joint = Photo_Fingerprint(6, -7, 4.5, 3.5, -35, 5)
#declare T_Head = texture {
  slope { y }
  texture_map {
    [0.76 T_Wall]
    [0.86 pigment_pattern {
            function {
              max(F_Print_Jaw(x, y, z), 0.7 * F_Print_Joint(x, y, z))
            }
          }
          texture_map { [0 T_Polished] [0.9 T_Smudged] }]
  }
}
// Ground faces (the cutter facets, the teeth): brighter, and lined across
// the edge by the wheel.
#declare T_Ground = texture {
  pigment { color rgb <0.74, 0.75, 0.77> }
  normal  { bumps 0.25 scale <0.04, 1, 4> }
  finish  {
    ambient 0 diffuse 0.55 brilliance 1.5 specular 0.5 roughness 0.02 metallic 0.7
    reflection { 0.15, 0.3 metallic }
  }
}
// The cutter facets are ground finer and left matt, so the pair shows as
// one pale lens split by the dark line of the meeting edges.
#declare T_Cutter = texture {
  pigment { color rgb <0.80, 0.81, 0.82> }
  normal  { bumps 0.2 scale <0.05, 1, 4> }
  finish  {
    ambient 0 diffuse 0.75 brilliance 1.2 specular 0.4 roughness 0.03 metallic 0.5
    reflection { 0.08, 0.2 metallic }
  }
}
// Inside the slit between the jaws little light gets in.
#declare T_Slit = texture {
  pigment { color rgb 0.04 }
  finish { ambient 0 diffuse 0.4 specular 0.2 roughness 0.05 }
}
#declare T_Rivet = texture {
  pigment { color rgb <0.55, 0.55, 0.56> }
  normal  { granite 0.1 scale 0.3 }
  finish  { F_Bright_Steel diffuse 0.3 reflection { 0.35, 0.5 metallic } }
}
// Moulded covers: satin, with the fine spark-eroded grain of the mould, a
// slightly uneven colour and the dull patches where hands have rubbed them.
#declare T_Grip = texture {
  pigment {
    bozo
    color_map {
      [0 color srgb <0.045, 0.27, 0.12>]
      [1 color srgb <0.06, 0.32, 0.145>]
    }
    scale 6
  }
  normal  {
    average
    normal_map {
      [2 granite 0.07 scale 0.5]
      [1 bumps 0.04 scale 8]
    }
  }
  finish  {
    ambient 0
    diffuse 0.75
    specular 0.45
    roughness 0.012
    reflection { 0.025, 0.10 falloff 3 }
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
// widening steadily to the joint, flat on top with rounded walls.
// <half thickness, half width>.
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
  y, 7, 110, 72)

// Flat grip at the nose: the two jaws' rows of teeth meet tip to tip, so
// along the meeting line a row of small diamond gaps runs through the head.
// The edges along the line are chamfered, so each tooth catches the light.
#declare Grip_X1 = -31.5;
#declare Tooth_P = 1.35;
#declare Grip_Teeth = union {
  #local I = 0;
  #while (Tip_X + 1.2 + I * Tooth_P < Grip_X1)
    box { <-0.42, -1, -0.42>, <0.42, 30, 0.42> rotate y * 45 scale <1, 1, 0.75>
          translate x * (Tip_X + 1.2 + I * Tooth_P) }
    #local I = I + 1;
  #end
  // the small V where the two rounded jaw tips meet
  box { <-0.9, -1, -0.9>, <0.9, 30, 0.9> rotate y * 45 scale <1, 1, 0.8> translate x * Tip_X }
}
#declare Grip_Chamfers = intersection {
  plane { <0, -1,  0.9>, 0 }
  plane { <0, -1, -0.9>, 0 }
  box { <Tip_X - 1, -1, -3>, <Grip_X1 + 0.8, 3, 3> }
  translate y * (Top_Y - 0.8)
}

// Round pipe grip: an oval eye between the jaws, its rim cut into teeth.
#declare Pipe_X = -25.2;
#declare Pipe_L = 9.6;       // length of the opening
#declare Pipe_H = 2.9;       // half width of the opening
#declare Pipe_R = (Pipe_L * Pipe_L / 4 + Pipe_H * Pipe_H) / (2 * Pipe_H);
#declare Pipe_Grip = union {
  intersection {
    cylinder { <0, -1, 0>, <0, 30, 0>, Pipe_R translate z * -(Pipe_R - Pipe_H) }
    cylinder { <0, -1, 0>, <0, 30, 0>, Pipe_R translate z *  (Pipe_R - Pipe_H) }
  }
  // teeth: small V notches all round the rim
  #local A = -asin(Pipe_L / 2 / Pipe_R) + 0.06;
  #local A1 = -A;
  #while (A < A1)
    #for (Side, -1, 1, 2)
      box { <-0.38, -1, -0.38>, <0.38, 30, 0.38> rotate y * 45
            rotate y * Side * degrees(A)
            translate <Pipe_R * sin(A), 0, Side * (Pipe_R * cos(A) - (Pipe_R - Pipe_H))> }
    #end
    #local A = A + 1.05 / Pipe_R;
  #end
  translate x * Pipe_X
}
// Side cutters: each jaw is ground to a flat facet sloping down to its
// cutting edge; closed, the two edges meet along the middle, so from above
// the facets make a narrow pointed diamond split by the edge line.
#declare Cut_X  = -12.8;
#declare Cut_L  = 8.0;       // half length of the facets on the top face
#declare Cut_E  = 1.5;       // half length of the straight cutting edge
#declare Cut_W  = 2.3;       // width of each facet on the top face
#declare Cut_D  = 0.8;       // depth of the facets at the edge
#declare Cutter_Facets = intersection {
  plane { <0, -1,  Cut_D / Cut_W>, 0 }
  plane { <0, -1, -Cut_D / Cut_W>, 0 }
  plane { < Cut_D / (Cut_L - Cut_E), -1, 0>, 0 translate x *  Cut_E }
  plane { <-Cut_D / (Cut_L - Cut_E), -1, 0>, 0 translate x * -Cut_E }
  translate <Cut_X, Top_Y - Cut_D, 0>
}

#declare Lap_R = 10.2;

// The meeting line of the jaws, a fine slit from the nose to the joint.
#declare Jaw_Slit = box { <Tip_X - 1, -1, -0.13>, <Cut_X + Cut_E, 30, 0.13> }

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
    object { Grip_Teeth texture { T_Slit } }
    object { Pipe_Grip texture { T_Ground } }
    object { Cutter_Facets texture { T_Cutter } }
    object { Jaw_Slit texture { T_Slit } }
    object { Lap_Seam texture { T_Forged } }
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
      texture { T_Forged }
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

// Resting on the flared grips and the tip of the nose, centred on the
// picture, and not laid perfectly square, as by hand.
#declare Place = transform {
  rotate z * -0.5
  translate x * -50
  rotate y * -2
}
object { Pliers transform { Place } }

// A little dust has settled on the tool as well.
union {
  Photo_Surface_Dust(Pliers, 63, 40, -45, 145, -24, 24, rgb <0.55, 0.52, 0.50>, 0.8)
  transform { Place }
}
