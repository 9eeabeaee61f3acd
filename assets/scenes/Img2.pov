// A fretsaw lying on a light grey board: a dark, worn steel frame bent like
// an upside-down U, the thin blade stretched between its two lower ends,
// and a brown turned wooden handle pointing out of the lower-left corner.
// The frame has done years of school handicraft: its black paint is worn
// to bare steel here and there on the flanks and rubbed thin where hands
// hold it and where it is put down, chipped once, scuffed and lightly
// scratched where it is handled.
#version 3.7;

#include "photo-a.inc"

#declare Photo_Bounces = 1;
Photo_Settings(80, 0.6)

// ---------------------------------------------------------------- camera
// From the front and above at about sixty degrees. The saw lies flat, so
// the lens's shallow focus follows the rows of the picture: it is laid on
// in the finish (Img2.finish), which costs nothing, rather than traced.
#declare View_W = 25.5;                 // across the picture, at the target
#declare View_H = View_W * 593 / 817;
#declare Cam_D = 120;
#declare Cam_Elev = 62;
#declare Target = <0, 0.5, 0>;
Photo_Camera(
  Target + Cam_D * <0, sin(radians(Cam_Elev)), -cos(radians(Cam_Elev))>,
  Target,
  2 * degrees(atan2(View_W / 2, Cam_D)),
  Target,
  0)

// Where a fraction of the picture's width or height (from the top) falls on
// the board, for a point at the target's distance.
#macro At_X(F) ((F - 0.5) * View_W) #end
#macro At_Z(F) ((0.5 - F) * View_H / sin(radians(Cam_Elev))) #end

// ---------------------------------------------------------------- light
// One small soft box high on the left, like a window beside the bench:
// small enough that the frame, lifted off the board by the handle, throws
// a shadow of its own to the right, and the blade a thin line of its own
// beside it, firm where a bar is near the board and softening where it
// stands higher. It stands high, and level with the saw rather than
// behind it, so the shadows keep close to what throws them. The flanks of
// the bars that face it mirror it as short, bright patches rather than
// one long band.
// A white card low at the front right fills the shadow side.
#declare Photo_Fade = 58;
Photo_Room(<0.12, 0.12, 0.125>, <0.03, 0.03, 0.03>)
#declare Box_C = <-50, 56, 4>;
#declare Box_W = 6;
Photo_SoftBox(Box_C, <0, 0, -3>, Box_W, Box_W * 0.75, rgb <1.0, 0.99, 0.97> * 1.24, 5, 4.0)
Photo_Card(<50, 18, -30>, <0, 2, 0>, 55, 30, 0.8)
light_source { <30, 70, -100> color rgb 0.11 shadowless }
// The studio's pale ceiling, high behind: round steel mirrors it as a
// band along its top.
Photo_Reflector(<0, 78, 42>, <0, 0, 0>, 60, 30, 0.9)
// A strip box over the back of the set, seen only in what shines: the
// lacquer and the round of the bars mirror it as a long highlight along
// their tops, brightest in its middle and soft at its ends.
box {
  <-30, -24, 0>, <30, 24, 0.01>
  texture {
    pigment {
      boxed
      scale <30, 24, 1>
      color_map { [0 rgb 0] [0.5 rgb 0.55] [1 rgb 1] }
    }
    finish { emission 4.5 diffuse 0 ambient 0 }
  }
  no_shadow
  no_image
  no_radiosity
  Reorient_Trans(z, vnormalize(<0, 0, 0> - <-4, 70, 36>))
  translate <-4, 70, 36>
}

// ---------------------------------------------------------------- board
// Light grey painted board: broad, gentle clouds where the paint went on
// thicker or thinner, and within them a blotchy, millimetre-sized mottle
// of the roller's stipple that is plain in some places and all but gone
// in others, a long soft swell in the board, a faint scuff where
// something was dragged across it, and a little grit and lint.
#declare Paper_Grey = <0.40, 0.40, 0.41>;
#declare Paper_Stipple = function(x, z) {
  (f_noise3d(x * 2.6, 0.3, z * 2.6) - 0.5)
  * (0.25 + 1.5 * max(0, f_noise3d(x * 0.16 + 7, 1.1, z * 0.16) - 0.35))
}
// the scuff: a shallow arc of grey dirt rubbed into the paint, streaked
// along the way it was dragged and ragged at its ends
#declare Scuff_R = function(x, z) { sqrt(pow(x - 3.6, 2) + pow(z - 3.2, 2)) }
#declare Scuff_A = function(x, z) { atan2(z - 3.2, x - 3.6) }
#declare Paper_Scuff = function(x, z) {
  exp(-pow((Scuff_R(x, z) - 8.4 + 0.3 * f_noise3d(Scuff_A(x, z) * 3, 0.5, 0.5)) / 0.16, 2))
  * exp(-pow((Scuff_A(x, z) + 1.62 + 0.1 * f_noise3d(Scuff_R(x, z) * 8, 4.5, 0.5)) / 0.22, 4))
  * max(0, 1.6 * f_noise3d(Scuff_A(x, z) * 5, 2.5, Scuff_R(x, z) * 26) - 0.45)
}
plane {
  y, 0
  texture {
    pigment {
      average
      pigment_map {
        [1 bozo turbulence 0.5 octaves 4 scale 16 translate <40, 0, 11>
           color_map { [0 rgb Paper_Grey * 0.82] [0.5 rgb Paper_Grey] [1 rgb Paper_Grey * 1.12] }]
        [1 bozo turbulence 0.7 octaves 5 scale 5 translate <-7, 0, 23>
           color_map { [0 rgb Paper_Grey * 0.90] [0.5 rgb Paper_Grey] [1 rgb Paper_Grey * 1.08] }]
        [1 function { 0.5 + Paper_Stipple(x, z) }
           color_map { [0 rgb Paper_Grey * 0.84] [0.5 rgb Paper_Grey] [1 rgb Paper_Grey * 1.15] }]
      }
    }
    normal { wrinkles 0.05 scale <14, 1, 7> rotate y * 12 }
    finish { ambient 0 diffuse 0.9 specular 0.02 roughness 0.08 }
  }
  texture {
    pigment {
      function { min(1, Paper_Scuff(x, z)) }
      color_map { [0 rgbt <0.20, 0.20, 0.20, 1>] [1 rgbt <0.20, 0.20, 0.20, 0.62>] }
    }
    finish { ambient 0 diffuse 0.9 }
  }
}
Photo_Drifts(23, 2, 8, 2, 1.8, -12, 12, -12, 10, <0.05, 0.05, 0.05>, <0.75, 0.75, 0.74>)
// Threads of lint from a sleeve: thicker than the dust's fibres, curled,
// one pale and one dark, lying where the board was wiped last.
#declare Lint_R = seed(7);
#macro Lint(P, L, Radius, Colour)
  #local A = 360 * rand(Lint_R);
  #local Q = <0, 0, 0>;
  sphere_sweep {
    b_spline 9,
    #for (K, 0, 8)
      #local Q = Q + L / 6 * <cos(radians(A)), 0, sin(radians(A))>;
      #local A = A + (rand(Lint_R) - 0.5) * 110;
      #if (K > 0) , #end
      Q + y * Radius, Radius * (0.7 + 0.6 * rand(Lint_R))
    #end
    translate P
    texture { pigment { rgb Colour } finish { ambient 0 diffuse 0.8 } }
    no_shadow
  }
#end
Lint(<7.9, 0, -9.4>, 1.1, 0.008, <0.62, 0.61, 0.58>)
Lint(<1.2, 0, 6.1>, 0.7, 0.006, <0.10, 0.10, 0.11>)

// ---------------------------------------------------------------- geometry
#declare Axis_Y = 1.30;                 // handle radius: the saw rests on it
#declare Leg_L = At_X(0.365);
#declare Leg_R = At_X(0.915);
// the frame was bent by hand: the right leg splays out a little toward
// its foot, so the legs are not quite parallel
#declare Foot_R = Leg_R + 0.22;
#declare Blade_Z = At_Z(0.855);
#declare Bar_R = 0.50;                  // half the bar's width seen from above
#declare Bar_Flat = 0.50;               // its thickness over its width
#declare Arch_Top = At_Z(0.030) - Bar_R;
#declare Arch_A = (Leg_R - Leg_L) / 2;  // half-width of the arch
#declare Arch_B = 7.5;                  // height of the rounded part
#declare Arch_CX = (Leg_L + Leg_R) / 2;
#declare Arch_CZ = Arch_Top - Arch_B;
#declare Bend_R = 0.9;                  // radius of the bend into the handle
#declare Clamp_Z = Blade_Z;

// The frame bar, from the tip that goes into the handle, round the bend,
// up the left leg, over the arch and down the right leg: a rolled steel
// bar of oval section.
// The bar's section: a flattened oval, drawn full height and squeezed to
// its thickness afterwards, squarer than an ellipse (a rolled bar, not a
// wire) but with no flat face: the top is a low dome, so a highlight runs
// along its crown while the side turned from the light falls into shade.
#declare Bar_Round = 2.7;               // 2 an ellipse, larger ever squarer
#declare Bar_Points = 41;
#macro Bar_Section(Cx)
  #for (K, 0, Bar_Points - 2)
    #local A = 2 * pi * K / (Bar_Points - 1);
    #local C = cos(A);
    #local S = sin(A);
    <Cx + Bar_R * (C < 0 ? -1 : 1) * pow(abs(C), 2 / Bar_Round),
     Bar_R * (S < 0 ? -1 : 1) * pow(abs(S), 2 / Bar_Round)>,
  #end
  <Cx + Bar_R, 0>
#end
#macro Bar_Ring(Radius)
  lathe { linear_spline Bar_Points, Bar_Section(Radius) }
#end
// a straight run of the bar from Z0 to Z1 at X
#macro Bar_Run(X, Z0, Z1)
  prism {
    linear_sweep linear_spline
    min(Z0, Z1), max(Z0, Z1), Bar_Points, Bar_Section(0)
    rotate x * 90
    translate x * X
  }
#end

#declare Frame_Bar = union {
  cylinder { <Leg_L - 4.0, 0, Clamp_Z>, <Leg_L - Bend_R, 0, Clamp_Z>, Bar_R * 0.9 }
  intersection {
    Bar_Ring(Bend_R)
    box { <0, -1, -Bend_R - 1>, <Bend_R + 1, 1, 0> }
    translate <Leg_L - Bend_R, 0, Clamp_Z + Bend_R>
  }
  Bar_Run(Leg_L, Clamp_Z + Bend_R, Arch_CZ)
  intersection {
    Bar_Ring(Arch_A)
    box { <-Arch_A - 1, -1, 0>, <Arch_A + 1, 1, Arch_A + 1> }
    scale <1, 1, Arch_B / Arch_A>
    // bent by hand over a former, never quite true: the crown sits a
    // little right of the middle and the right shoulder is the tighter
    matrix <1, 0, 0, 0, 1, 0, 0.035, 0, 1, 0, 0, 0>
    translate <Arch_CX, 0, Arch_CZ>
  }
  object {
    Bar_Run(0, Arch_CZ, Clamp_Z)
    translate z * -Arch_CZ
    rotate y * -degrees(atan2(Foot_R - Leg_R, Arch_CZ - Clamp_Z))
    translate <Leg_R, 0, Arch_CZ>
  }
  scale <1, Bar_Flat, 1>
}

// Bare steel where the paint has gone: mild steel, dark grey, not bright;
// it shows itself as metal only by a faint sheen where it faces the soft
// box, and it has gone a little brown where sweat has been on it.
#declare Bare_Steel = texture {
  pigment {
    bozo
    scale 0.3
    color_map { [0 rgb <0.20, 0.195, 0.19>] [1 rgb <0.15, 0.14, 0.13>] }
  }
  normal { bumps 0.2 scale <0.3, 0.01, 0.01> }
  finish {
    ambient 0
    diffuse 0.45
    brilliance 2.5
    specular 0.35
    roughness 0.02
    metallic 0.9
    reflection { 0.10, 0.26 metallic 0.9 }
  }
}
// Round a chip the paint stands proud of the steel by its own thickness:
// its broken edge catches the light as a fine, slightly paler rim, and
// throws a hairline of shade onto the steel at its foot.
#declare Paint_Lip = texture {
  pigment { rgb <0.06, 0.058, 0.055> }
  finish {
    ambient 0
    diffuse 0.6
    specular 0.3
    roughness 0.015
    reflection { 0.04, 0.12 }
  }
}
#declare Chip_Foot = texture {
  pigment { rgb <0.05, 0.048, 0.045> }
  finish { ambient 0 diffuse 0.4 specular 0.1 roughness 0.05 }
}
#declare Frame_Black = texture {
  pigment {
    bozo
    scale <1.5, 0.5, 1.5>
    color_map {
      [0.0 rgb <0.010, 0.010, 0.011>]
      [1.0 rgb <0.022, 0.021, 0.020>]
    }
  }
  // brushed on by hand: the coat is a little thicker in some stretches
  // than others, enough that what the bar mirrors dims and brightens
  // along it, not so much that the bar seems to change its width
  normal {
    average
    normal_map {
      [2 granite 0.06 scale 0.08]
      [1 wrinkles 0.12 scale 0.8]
      [2 bumps 0.22 scale <2.0, 0.8, 2.0> translate <0.4, 0, 2.1>]
      [2 bumps 0.3 scale <0.9, 0.5, 0.9> translate <1.7, 0, -0.6>]
    }
  }
  // old black enamel: a satin that mirrors the strip box over the set as
  // a dim, soft line along the bar's crown
  finish {
    ambient 0
    diffuse 0.5
    specular 0.12
    roughness 0.03
    reflection { 0.022, 0.10 }
  }
}
// Around each worn-through patch the paint is first rubbed thin and
// polished by hands: dark grey-brown, and shinier than the enamel.
#declare Frame_Rubbed = texture {
  pigment {
    bozo
    scale 0.2
    color_map { [0 rgb <0.045, 0.042, 0.038>] [1 rgb <0.07, 0.064, 0.056>] }
  }
  normal { bumps 0.1 scale <0.4, 0.02, 0.02> rotate y * 20 }
  finish {
    ambient 0
    diffuse 0.55
    specular 0.25
    roughness 0.02
    reflection { 0.05, 0.14 }
  }
}
// Where the paint wears through. Paint goes in ragged patches, not spots:
// the noise has a coarse part for the patch and a fine one for its torn
// rim. It goes first where the arch is put down on benches and where
// hands hold the frame by the clamps, and one knock has chipped the
// right leg's face.
#declare Chip_X = Leg_R + 0.15 + (Foot_R - Leg_R) * 0.3;
#declare Chip_Z = Clamp_Z + 6.3;
#declare Wear_F = function(x, y, z) {
  0.50 * f_noise3d(x * 0.8, y * 0.8, z * 0.8)
  + 0.50 * f_noise3d(x * 3.8 + 3, y * 3.8, z * 3.8)
  // paint breaks away in flakes: a torn, angular rim, not a round spot
  + 0.10 * (f_noise3d(x * 13 + 1, y * 13, z * 13) - 0.5)
  // the ends, knocked against the work and the bench, and the corners
  // where the legs turn into the arch
  + 0.17 * exp(-pow((z - Clamp_Z) / 1.4, 2))
  + 0.13 * exp(-(pow(x - Leg_L, 2) * 0.5 + pow(z - Arch_CZ - 1.2, 2) / 2.0))
  + 0.13 * exp(-(pow(x - Leg_R, 2) * 0.5 + pow(z - Arch_CZ - 1.6, 2) / 2.0))
  + 0.08 * exp(-(pow(x - Foot_R, 2) * 0.5 + pow(z - Clamp_Z - 1.3, 2) / 0.8))
  // the crown of the arch, laid down on benches a thousand times, a
  // little left of the middle, and the left leg above the clamp, held
  // while a blade is fitted
  + 0.08 * exp(-(pow(x - Arch_CX + 2.5, 2) / 6 + pow(z - Arch_Top, 2) / 2))
  + 0.08 * exp(-(pow(x - Leg_L, 2) * 0.5 + pow(z - Clamp_Z - 2.6, 2) / 2.2))
  + 0.45 * exp(-(pow(x - Chip_X, 2) + pow(z - Chip_Z, 2)) / 0.006)
}
#macro Worn_Black(Threshold)
  function { Wear_F(x, y, z) }
  texture_map {
    [0.00 Frame_Layered]
    [Threshold - 0.06 Frame_Layered]
    [Threshold - 0.025 Frame_Rubbed]
    [Threshold - 0.008 Frame_Rubbed]
    [Threshold - 0.005 Paint_Lip]
    [Threshold Paint_Lip]
    [Threshold Chip_Foot]
    [Threshold + 0.006 Chip_Foot]
    [Threshold + 0.016 Bare_Steel]
    [1.00 Bare_Steel]
  }
#end
// Fine scratches: only where the frame is handled and put down, in
// clusters with bare paint between them. Most lie on the crown a little
// left of the middle, where the arch is laid on benches; some on the left
// leg above the clamp, where it is held while a blade goes in; a few at
// the foot of the right leg, and only now and then one elsewhere. Each
// cluster has its own hand's direction.
#declare Scratch_Where = function(x, z) {
  exp(-(pow((x - Arch_CX + 2.5) / 2.2, 2) + pow((z - Arch_Top + 0.4) / 1.1, 2)))
  + 0.8 * exp(-(pow((x - Leg_L) / 0.8, 2) + pow((z - Clamp_Z - 2.8) / 1.3, 2)))
  + 0.55 * exp(-(pow((x - Foot_R) / 0.8, 2) + pow((z - Clamp_Z - 1.3) / 0.8, 2)))
}
#declare Scratch_Lines = function { pattern { bozo scale 0.5 } }
#macro Scratch_Set(Scale, Angle, Mark)
  gradient x
  scale Scale
  warp { turbulence <0.02, 0, 0.6> octaves 2 }
  rotate y * Angle
  color_map {
    [0.000 rgbt 1]
    [0.980 rgbt 1]
    [0.988 rgbt Mark]
    [0.996 rgbt 1]
    [1.000 rgbt 1]
  }
#end
#macro Scratch_Field(Shade, Clear)
    function { min(1, (0.12 + Scratch_Where(x, z)) * (0.35 + 0.9 * Scratch_Lines(x, y, z))) }
    pigment_map {
      [0.00 rgbt 1]
      [0.42 rgbt 1]
      [0.50 Scratch_Set(1.1, 28, <0.34, 0.33, 0.31, 0.45> * Shade + Clear * t)]
      [0.78 Scratch_Set(1.1, 28, <0.36, 0.35, 0.33, 0.35> * Shade + Clear * t)]
      [0.86 Scratch_Set(0.8, -35, <0.38, 0.37, 0.35, 0.35> * Shade + Clear * t)]
      [1.00 Scratch_Set(0.8, -35, <0.40, 0.39, 0.37, 0.25> * Shade + Clear * t)]
    }
#end
// A scratch is bright steel in a groove: it shows where the bar's surface
// turns to mirror the lamp into the lens, along the shoulder of the bar on
// the lamp's side, and elsewhere is only a faint dull line in the paint.
#declare Glint_Dir = vnormalize(vnormalize(Box_C) + vnormalize(<0, sin(radians(Cam_Elev)), -cos(radians(Cam_Elev))>));
#declare Frame_Scratches = texture {
  pigment {
    slope { Glint_Dir }
    pigment_map {
      [0.00 Scratch_Field(<0.3, 0.3, 0.3, 0>, 0.8)]
      [0.84 Scratch_Field(<0.3, 0.3, 0.3, 0>, 0.8)]
      [0.92 Scratch_Field(<0.8, 0.8, 0.8, 1>, 0)]
      [1.00 Scratch_Field(<0.8, 0.8, 0.8, 1>, 0)]
    }
  }
  finish { ambient 0 diffuse 0.5 }
}

// Scuffs: a few short, dull grey smears where hands hold the frame, on
// the left leg above the clamp and by the foot of the right leg where the
// nut is turned; the enamel elsewhere is only dulled.
#declare Scuff_Pat = function {
  pattern { bozo warp { turbulence <0.3, 0, 0.1> } scale <0.6, 1, 0.1> rotate y * 18 translate <3.1, 0, 1.7> }
}
#declare Hold_Where = function(x, z) {
  exp(-(pow((x - Leg_L) / 0.9, 2) + pow((z - Clamp_Z - 2.6) / 1.6, 2)))
  + 0.6 * exp(-(pow((x - Foot_R) / 0.9, 2) + pow((z - Clamp_Z - 1.5) / 1.0, 2)))
}
#declare Frame_Scuffs = texture {
  pigment {
    function { Scuff_Pat(x, y, z) * (0.72 + 0.4 * min(1, Hold_Where(x, z))) }
    color_map {
      [0.00 rgbt 1]
      [0.80 rgbt 1]
      [0.85 rgbt <0.075, 0.072, 0.068, 0.65>]
      [1.00 rgbt <0.085, 0.082, 0.078, 0.55>]
    }
  }
  finish { ambient 0 diffuse 0.5 }
}
#declare Frame_Layered =
  texture { Frame_Black }
  texture { Frame_Scuffs }
  texture { Frame_Scratches }

// The flanks of the bar (the surface turned sideways) lose their paint
// first, the crown only where it is rubbed or knocked.
#declare Frame_Steel = texture {
  slope y
  texture_map {
    [0.20 Worn_Black(0.66)]
    [0.45 Worn_Black(0.72)]
    [0.75 Worn_Black(0.77)]
    [1.00 Worn_Black(0.80)]
  }
}

// Blade clamp: a small block of steel, milled square with its edges
// broken, fitted over the frame's end. A slot is sawn into it from the
// blade's side, level with the blade, and the blade's end lies in it,
// pinched by a stud screwed down through the block: a wing nut on the
// stud, over a washer, draws the slot shut. The stud's thread stands
// above the nut. The nut and washer are zinc-plated and dulled by
// handling: they scatter more than they mirror, so a wing shows the soft
// box as a pale sheen across whichever face is turned to it.
#declare Zinc = texture {
  pigment {
    granite
    scale 0.25
    color_map { [0 rgb <0.48, 0.48, 0.46>] [1 rgb <0.36, 0.36, 0.35>] }
  }
  normal { bumps 0.08 scale 0.04 }
  finish {
    ambient 0
    diffuse 0.62
    brilliance 1.6
    specular 0.35
    roughness 0.025
    metallic 0.7
    reflection { 0.14, 0.30 metallic 0.7 }
  }
}
// One wing: a thin plate rising from the boss into a round lobe, drawn in
// the plane of x (out from the stud) and z (up), then stood upright. It is
// cast, not cut from sheet: its rim is rounded over all the way round, so
// the edge catches the light as a soft line and the wing has some body.
#declare Wing_T = 0.11;
#declare Wing_N = 16;
#declare Wing_Outline = array[Wing_N]
#declare Wing_Outline[0] = <0.15, 0.04>;
#declare Wing_Outline[1] = <0.34, 0.10>;
#declare Wing_Outline[2] = <0.50, 0.18>;
#for (K, 0, 9)
  #declare Wing_Outline[3 + K] =
    <0.60 + 0.31 * cos(radians(-70 + 220 * K / 9)), 0.50 + 0.31 * sin(radians(-70 + 220 * K / 9))>;
#end
#declare Wing_Outline[13] = <0.30, 0.58>;
#declare Wing_Outline[14] = <0.21, 0.48>;
#declare Wing_Outline[15] = <0.15, 0.38>;
#macro Wing(Lean)
difference {
  union {
    prism {
      linear_spline
      -Wing_T / 2, Wing_T / 2,
      Wing_N + 1,
      #for (K, 0, Wing_N - 1) Wing_Outline[K], #end
      Wing_Outline[0]
      rotate x * -90
    }
    #for (K, 0, Wing_N - 1)
      #local P0 = <Wing_Outline[K].u, Wing_Outline[K].v, 0>;
      #local P1 = <Wing_Outline[mod(K + 1, Wing_N)].u, Wing_Outline[mod(K + 1, Wing_N)].v, 0>;
      sphere { P0, Wing_T / 2 }
      cylinder { P0, P1, Wing_T / 2 }
    #end
  }
  // pressed in by the thumb's press tool: each lobe is dished a little on
  // both faces, so one side of the hollow takes the light and the other
  // falls into shade
  sphere { <0.60, 0.50, -(0.62 + Wing_T / 2 - 0.028)>, 0.62 }
  sphere { <0.60, 0.50, 0.62 + Wing_T / 2 - 0.028>, 0.62 }
  // the wings flare outward in a shallow V, as cast, and the mould
  // never leaves both at quite the same angle
  rotate z * -Lean
}
#end
// Zinc plating worn through by fingers on the wings' rims and the boss:
// the steel beneath shows darker and warmer, and a little white bloom has
// gathered where it was never rubbed.
// Wear from 0 to 1: the nut on the handle's side is turned far more often.
#macro Zinc_Worn(Wear)
  pigment {
    bozo
    turbulence 0.9
    octaves 3
    scale 0.09
    color_map {
      [0.00 rgbt <0.23, 0.21, 0.18, 0.0>]
      [0.06 + 0.14 * Wear rgbt <0.27, 0.25, 0.22, 0.15>]
      [0.12 + 0.2 * Wear rgbt 1]
      [0.82 rgbt 1]
      [0.88 rgbt <0.66, 0.66, 0.63, 0.5>]
      [1.00 rgbt <0.70, 0.70, 0.67, 0.25>]
    }
  }
  finish { ambient 0 diffuse 0.6 specular 0.12 roughness 0.06 }
#end
// The block is plain steel gone dull and dark with oil and handling,
// rubbed back to bright at its edges and corners, with the faint lines
// of the cutter across its faces.
#declare Block_W = 0.60;                // half its length along the blade
#declare Block_D = 0.56;                // half its depth across
#declare Block_Lo = -0.36;              // its bottom and top, from C
#declare Block_Hi = 0.26;
#declare Block_Ch = 0.07;               // the chamfer on its edges
// the jaw's ledge the plate leaves bare: the plate of the clamp by the
// handle has been filed back further, one of the two being a replacement
#macro Ledge_W(Side) (0.27 + 0.05 * Side) #end
// The stud goes down through the plate behind the blade, not through it:
// the blade lies in the front of the slot, nearer the camera.
#declare Clamp_Back = 0.22;
#declare Slot_Mouth = 0.055;
#declare Block_Dull = pigment {
  granite
  scale 0.3
  color_map { [0 rgb <0.17, 0.165, 0.16>] [1 rgb <0.10, 0.097, 0.093>] }
}
#declare Block_Steel = texture {
  // where two faces meet, hands have rubbed the edge back to bright
  // steel, more in some places than in others
  pigment {
    function {
      min(1, max(0,
        (abs(x) > Block_W - 0.085) + (abs(z) > Block_D - 0.085)
        + (y > Block_Hi - 0.075) + (y < Block_Lo + 0.06) - 1))
      * (0.45 + 0.55 * f_noise3d(x * 9, y * 9, z * 9))
    }
    pigment_map {
      [0.00 Block_Dull]
      [0.30 Block_Dull]
      [0.55 rgb <0.44, 0.43, 0.41>]
      [1.00 rgb <0.72, 0.71, 0.68>]
    }
  }
  normal {
    average
    normal_map {
      [2 gradient x 0.25 scale 0.045 warp { turbulence <0.05, 0, 0.3> }]
      [1 bumps 0.12 scale 0.05]
    }
  }
  finish {
    ambient 0
    diffuse 0.5
    brilliance 2
    specular 0.45
    roughness 0.02
    metallic 0.85
    reflection { 0.06, 0.2 metallic 0.85 }
  }
}
// old oil and grime dried dark in patches, thickest in the corners
#declare Block_Grime = texture {
  pigment {
    bozo
    turbulence 0.6
    scale 0.18
    color_map {
      [0.0 rgbt 1]
      [0.5 rgbt 1]
      [0.7 rgbt <0.045, 0.04, 0.03, 0.45>]
      [1.0 rgbt <0.04, 0.035, 0.025, 0.3>]
    }
  }
  finish { ambient 0 diffuse 0.45 specular 0.1 roughness 0.05 }
}
// Where the frame's bar goes into the block and the blade into its slot
// little light reaches: the block darkens toward its back edge over the
// bar and round the slot's mouth, and the bright rubbed edges die out there.
#macro Block_Shade(Side)
  pigment {
    function {
      min(1,
        exp(-pow((Block_D - z) / 0.16, 2)) * exp(-pow(max(0, abs(x) - 0.45) / 0.08, 2))
          * (y > -0.15) * 0.9
        + exp(-(pow(Side * x - Block_W, 2) / 0.02 + pow(y + 0.05, 2) / 0.012)) * 0.8
        // the plate's edge shades the ledge in a thin line either side of
        // the blade where it goes in
        + exp(-pow(Side * x - (Block_W - Ledge_W(Side)), 2) / 0.004) * (y < -0.02) * 0.9)
    }
    color_map { [0 rgbt <0.02, 0.02, 0.02, 1>] [1 rgbt <0.02, 0.02, 0.02, 0.2>] }
  }
  finish { ambient 0 diffuse 0.4 }
#end
#macro Clamp(C, Side, Turn, Lean1, Lean2, Nut_Gap, Wear)
#local Mid_Y = (Block_Lo + Block_Hi) / 2;
#local Half_H = (Block_Hi - Block_Lo) / 2;
// a square bar turned 45 degrees on an axis cuts the four edges along it
// where |a| + |b| passes the edge's corner by the chamfer
#local Cut_X = (Block_D + Half_H - Block_Ch) / sqrt(2);
#local Cut_Z = (Block_W + Half_H - Block_Ch) / sqrt(2);
#local Cut_Y = (Block_W + Block_D - Block_Ch) / sqrt(2);
union {
  difference {
    // the block with a chamfer round every edge: the intersection of a box
    // with the same box turned on edge about each axis
    intersection {
      box { <-Block_W, Block_Lo, -Block_D>, <Block_W, Block_Hi, Block_D> }
      box { <-Block_W - 1, -1, -1>, <Block_W + 1, 1, 1>
            scale <1, Cut_X, Cut_X>
            rotate x * 45 translate y * Mid_Y }
      box { <-1, -1, -Block_D - 1>, <1, 1, Block_D + 1>
            scale <Cut_Z, Cut_Z, 1>
            rotate z * 45 translate y * Mid_Y }
      box { <-1, Block_Lo - 1, -1>, <1, Block_Hi + 1, 1>
            scale <Cut_Y, 1, Cut_Y>
            rotate y * 45 }
    }
    // the slot, sawn right through level with the blade: the blade's end
    // passes through it and stands out of the far side; the part above it
    // is the plate the nut presses down on the blade
    box { <-Block_W - 0.1, -0.078, -Block_D - 0.1>, <Block_W + 0.1, -0.028, Block_D + 0.1> }
    // the slot's mouth on the front face, its edges broken by a file
    box { <-Block_W - 0.1, -Slot_Mouth, -Slot_Mouth>, <Block_W + 0.1, Slot_Mouth, Slot_Mouth>
          rotate x * 45 translate <0, -0.053, -Block_D> }
    // the plate stops short of the jaw on the blade's side, so the blade
    // is seen lying on the jaw's ledge and going in under the plate's edge
    box { <Side * (Block_W - Ledge_W(Side)), -0.061, -Block_D - 0.1>,
          <Side * (Block_W + 0.1), Block_Hi + 0.1, Block_D + 0.1> }
    texture { Block_Steel }
    texture { Block_Grime translate C }
    texture { Block_Shade(Side) }
    rotate y * (Turn * 0.02 - 1.5)
  }
  // the slot's dark inside, so it reads as a cut and not a line
  box {
    <-Side * (Block_W - 0.01), -0.076, -Block_D + 0.01>,
    <Side * (Block_W - Ledge_W(Side) - 0.01), -0.030, Block_D - 0.01>
    texture { pigment { rgb 0.012 } finish { ambient 0 diffuse 0.3 } }
    rotate y * (Turn * 0.02 - 1.5)
  }
  // the blade's end, cut square, a little out of true, standing a few
  // millimetres out of the slot on the side away from the blade
  box {
    <0, -0.061, -0.125 - Clamp_Back>, <-Side * (Block_W + 0.24), -0.041, 0.125 - Clamp_Back>
    texture { Blade_Body }
    rotate y * (Turn * 0.02 - 1.5 + 2 * Side)
  }
  // where the blade goes in under the plate, the plate's edge and the
  // slot keep the light off it: a short dark fall-off across the strip
  box {
    <Side * (Block_W - Ledge_W(Side)), -0.0405, -0.15 - Clamp_Back>,
    <Side * (Block_W - Ledge_W(Side) + 0.09), -0.0400, 0.15 - Clamp_Back>
    texture {
      pigment {
        gradient x
        scale 0.09
        #if (Side < 0) scale <-1, 1, 1> #end
        translate x * Side * (Block_W - Ledge_W(Side))
        color_map { [0 rgbt <0.01, 0.01, 0.01, 0.15>] [1 rgbt <0.01, 0.01, 0.01, 1>] }
      }
      finish { ambient 0 diffuse 0 }
    }
    no_shadow
    no_radiosity
    rotate y * (Turn * 0.02 - 1.5)
  }
  union {
    // a plain washer under the nut, its edge rounded
    cylinder { <0, Block_Hi, 0>, <0, Block_Hi + 0.03, 0>, 0.25 }
    torus { 0.25, 0.015 translate y * (Block_Hi + 0.015) }
    texture { Zinc }
    texture { Zinc_Worn(Wear) translate C * 3 }
  }
  // a nut run up short of the washer shows a sliver of bare thread and a
  // dark shadow between them
  #local Nut_Y = Block_Hi + Nut_Gap;
  union {
    // the stud: a cut thread standing above the nut, its end chamfered
    cylinder { <0, Block_Hi, 0>, <0, Block_Hi + 0.72, 0>, 0.11 }
    #for (K, 0, 4)
      torus { 0.112, 0.03 rotate x * 5 translate y * (Nut_Y + 0.34 + K * 0.06) }
    #end
    torus { 0.112, 0.03 rotate x * 5 translate y * (Block_Hi + 0.055) }
    cone { <0, Block_Hi + 0.72, 0>, 0.11, <0, Block_Hi + 0.76, 0>, 0.075 }
    texture { Zinc }
    texture { Zinc_Worn(Wear) translate C * 5 }
    rotate y * Turn
  }
  union {
    // the nut's round boss, its top edge eased, its bottom edge too
    cylinder { <0, Nut_Y + 0.03, 0>, <0, Nut_Y + 0.30, 0>, 0.24 }
    torus { 0.21, 0.03 translate y * (Nut_Y + 0.03) }
    torus { 0.21, 0.03 translate y * (Nut_Y + 0.30) }
    cylinder { <0, Nut_Y + 0.30, 0>, <0, Nut_Y + 0.33, 0>, 0.21 }
    object { Wing(Lean1) translate y * Nut_Y }
    object { Wing(Lean2) rotate y * 180 translate y * Nut_Y }
    texture { Zinc }
    texture { Zinc_Worn(Wear) translate C * 7 + <Lean1, 0, Lean2> * 0.1 }
    rotate y * Turn
  }
  translate C
}
#end

// The blade: a thin strip of hardened steel, dark grey, stretched flat
// between the clamps with its fine teeth along the edge nearer the camera.
// A coping-saw blade: a little under three millimetres wide, teeth at
// about a millimetre and a half, a good third of the width deep.
#declare Blade_Len = Foot_R - Leg_L;
#declare Blade_W = 0.26;        // including the teeth
#declare Tooth_P = 0.15;
#declare Tooth_D = 0.09;
#declare Tooth_X0 = Blade_Len - 0.8;   // where the teeth start, from the right
#declare Teeth_N = floor((Blade_Len - 1.6) / Tooth_P);
// the teeth are cut by a machine, but set and worn by hand: each a little
// off the pitch, some blunted
#declare Tooth_R = seed(41);
// The strip is never quite flat: stretched in the frame it twists and
// ripples a little, so it catches the soft box in some places along its
// length and goes dark in others; it is blued in patches from the heat of
// cutting.
#declare Blade_Body = texture {
  pigment {
    bozo
    scale <0.52, 2.1, 2.1>
    translate z * -0.105
    color_map {
      [0.0 rgb <0.26, 0.27, 0.28>]
      [1.0 rgb <0.36, 0.36, 0.36>]
    }
  }
  // stretched in the frame the strip still waves a little along its
  // length: where its face turns toward the soft box it brightens, and
  // fades again a few centimetres on
  normal { bumps 0.6 scale <1.37, 2.1, 2.1> translate <0.63, 0, -0.105> }
  finish {
    ambient 0
    diffuse 0.35
    brilliance 1.5
    specular 0.6
    roughness 0.09
    metallic 0.7
    reflection { 0.03, 0.10 metallic 0.8 }
  }
}
// A few specks on the strip: rust where a damp thumb held it, and resin
// picked up from the wood, gathered in two or three places, not spread.
#declare Blade_Specks = texture {
  pigment {
    function {
      f_noise3d(x * 14 + 3, 0.3, z * 14)
      * (0.55 + 0.7 * max(0, f_noise3d(x * 0.45 + 8.1, 2.2, 0.5) - 0.35))
    }
    color_map {
      [0.00 rgbt 1]
      [0.56 rgbt 1]
      [0.60 rgbt <0.24, 0.11, 0.045, 0.35>]
      [0.66 rgbt <0.17, 0.075, 0.03, 0.15>]
      [0.72 rgbt <0.07, 0.05, 0.03, 0.1>]
      [1.00 rgbt <0.06, 0.045, 0.03, 0.1>]
    }
  }
  finish { ambient 0 diffuse 0.55 specular 0.05 roughness 0.1 }
}
#declare Blade_Specked =
  texture { Blade_Body }
  texture { Blade_Specks }
// one random number per tooth
#declare Tooth_Cell = function {
  pattern { cells scale <Tooth_P, 10, 10> translate x * Tooth_X0 }
}
// The teeth are set alternately, one bent a hair up and the next a hair
// down, so only every other one can turn its ground tip to the soft box:
// where the strip's twist turns a few centimetres of it to the light the
// tips flash in a broken alternate row, some of that row missing where a
// tooth is blunted or set less; elsewhere one flashes now and then.
#declare Tooth_Up = function(x) { mod(floor((Tooth_X0 + 20 * Tooth_P - x) / Tooth_P), 2) }
#declare Tooth_Run = function(x) { min(1, max(0, (f_noise3d(x * 1.1 + 2.2, 0.4, 0.7) - 0.5) * 5)) }
// Most teeth stay dark against the board, so the edge reads as a fine
// saw-tooth line and not as a grey rule.
#declare Blade_Tooth_Body = texture {
  pigment {
    // the faces of the teeth set toward the light pale where the strip
    // turns to it
    function { min(1, 0.75 * Tooth_Cell(x, y, z) + 0.4 * Tooth_Up(x) * Tooth_Run(x)) }
    color_map {
      [0.0 rgb <0.07, 0.07, 0.075>]
      [0.6 rgb <0.16, 0.16, 0.165>]
      [0.85 rgb <0.27, 0.27, 0.27>]
      [1.0 rgb <0.42, 0.42, 0.41>]
    }
  }
  normal { gradient x 0.5 scale Tooth_P translate x * Tooth_X0 }
  finish {
    ambient 0
    diffuse 0.5
    brilliance 1.5
    specular 0.4
    roughness 0.01
    metallic 0.7
    reflection { 0.10, 0.30 metallic 0.8 }
  }
}
#declare Blade_Tooth_Tip = texture {
  pigment {
    function {
      min(1, 0.34 * Tooth_Cell(x, y, z)
             + 0.58 * Tooth_Up(x) * Tooth_Run(x)
             + 0.30 * (1 - Tooth_Up(x)) * Tooth_Run(x)
             + 0.5 * pow(Tooth_Cell(x, y, z), 14))
    }
    color_map {
      [0.00 rgb <0.08, 0.08, 0.085>]
      [0.60 rgb <0.20, 0.20, 0.20>]
      [0.72 rgb <0.26, 0.26, 0.26>]
      [0.75 rgb <1.0, 1.0, 0.97>]
      [1.00 rgb <1.8, 1.8, 1.75>]
    }
  }
  finish {
    ambient 0
    diffuse 0.8
    brilliance 1.5
    specular 0.6
    roughness 0.01
    metallic 0.5
  }
}
// across the blade, 0 at the teeth's tips and 1 at its back
#declare Blade_Across = function(z) { (z + Blade_W / 2) / Blade_W }
#declare Blade_Teeth = texture {
  function { Blade_Across(z) }
  texture_map {
    [0.00 Blade_Tooth_Tip]
    [0.17 Blade_Tooth_Tip]
    [0.21 Blade_Tooth_Body]
    [1.00 Blade_Tooth_Body]
  }
}
#declare Blade_Strip = prism {
  linear_sweep
  linear_spline
  -0.010, 0.010,
  2 * Teeth_N + 6,
  <0, Blade_W / 2>,
  <Blade_Len, Blade_W / 2>,
  <Blade_Len, -Blade_W / 2>,
  <Tooth_X0, -Blade_W / 2>,
  #for (I, 1, Teeth_N)
    #local Jit = (rand(Tooth_R) - 0.5) * 0.18 * Tooth_P;
    <Tooth_X0 - (I - 1) * Tooth_P - 0.7 * Tooth_P + Jit,
     -Blade_W / 2 + Tooth_D * (0.75 + 0.3 * rand(Tooth_R))>,
    <Tooth_X0 - I * Tooth_P, -Blade_W / 2>,
  #end
  <0, -Blade_W / 2>,
  <0, Blade_W / 2>
  texture {
    function { Blade_Across(z) }
    texture_map {
      [0.00 Blade_Teeth]
      [0.36 Blade_Teeth]
      [0.42 Blade_Specked]
      [1.00 Blade_Specked]
    }
  }
}
// Tensioned by hand, the strip is never quite true: it bows a hair toward
// the camera over its length, with a faint kink where it was once bent.
#declare Blade_Segs = 30;
#declare Blade_Bow = function(u) { sin(pi * u) * (0.07 + 0.03 * sin(2 * pi * u + 0.6)) }
#declare Blade = union {
  #for (K, 0, Blade_Segs - 1)
    intersection {
      object { Blade_Strip }
      box {
        <Blade_Len * K / Blade_Segs - (K = 0 ? 1 : 0), -1, -1>,
        <Blade_Len * (K + 1) / Blade_Segs + (K = Blade_Segs - 1 ? 1 : 0), 1, 1>
      }
      translate z * -Blade_Bow((K + 0.5) / Blade_Segs)
    }
  #end
  translate <Leg_L, 0, Clamp_Z>
}

// Turned handle of beech, stained a mid brown and oiled. Beech is a close,
// even wood: its growth rings barely show, and what the eye picks up is
// fine streaks running the length of the piece, the short dark flecks of
// its pores and, thicker, the little spindles of its rays, all along the
// grain. The stain took a little darker at one end than the other. The
// handle's local y is its length; local +x faces up, toward the camera.
#declare Handle_Len = 10.5;
// Knocks against the bench: shallow dents where the oiled surface turns
// away from the light, so the sheen breaks there.
#declare Handle_Dents = function(x, y, z) {
  exp(-(pow(x - 1.14, 2) + pow(y - 5.6, 2) * 0.4 + pow(z + 0.42, 2)) / 0.012)
  + 0.8 * exp(-(pow(x - 1.24, 2) + pow(y - 7.9, 2) + pow(z + 0.05, 2)) / 0.006)
  + 0.25 * exp(-(pow(x - 0.98, 2) + pow(y - 2.2, 2) * 3 + pow(z + 0.62, 2)) / 0.004)
}
// Where the palm closes round the swell the oil is rubbed dull and the
// wood has taken grease and dirt: darker, less red, in a cloud that is
// densest on top, where the hand presses.
#declare Handle_Palm = function(x, y, z) {
  min(1, max(0,
    exp(-pow((y - 4.2) / 2.2, 2)) * (0.75 + 0.35 * x / 1.3)
    + 0.45 * (f_noise3d(x * 1.6, y * 0.9, z * 1.6) - 0.5)))
}
// Where round the handle a point lies, seen from its axis: the blank was
// split along the grain and turned, so its streaks run round with the
// surface, drawn in toward the axis over each neck and out over each swell.
#declare Handle_Round = function(x, z) { atan2(z, x) * 1.2 }
// Streaks along the grain: bands of darker and paler fibre a millimetre or
// three wide, of uneven width, now and then a broad dark one; where the
// tool cut deeper into the blank, at the neck, the layers below show
// through and cross them at a slant. And a slow change from end to end.
#declare Beech_Tone = function(x, y, z) {
  0.5
  + 0.85 * (f_noise3d(Handle_Round(x, z) * 5.5, y * 0.11, 0.3) - 0.5)
  + 0.40 * (f_noise3d(Handle_Round(x, z) * 14 + 3, y * 0.22, 1.7) - 0.5)
  + 0.45 * (f_noise3d(z * 3.5 + 7, y * 0.09 - x * 0.6, 2.9) - 0.5)
  + 0.05 * (y - 5.5)
}
#declare Handle_Wood_Colour = pigment {
  function { min(1, max(0, Beech_Tone(x, y, z))) }
  color_map {
    [0.00 rgb <0.115, 0.052, 0.022>]
    [0.30 rgb <0.18, 0.085, 0.038>]
    [0.45 rgb <0.235, 0.118, 0.055>]
    [0.62 rgb <0.27, 0.14, 0.068>]
    [1.00 rgb <0.36, 0.20, 0.105>]
  }
}
// The finish: an oil varnish rubbed in and built up a little, so the soft
// box shows in it as a narrow sheen along the top of the round that bends
// with every swell and neck; and where it is worn through, dull wood.
#declare Handle_Oiled = finish {
  ambient 0
  diffuse 0.72
  specular 0.8
  roughness 0.008
  reflection { 0.035, 0.12 fresnel on }
  conserve_energy
}
#declare Handle_Worn = finish {
  ambient 0
  diffuse 0.76
  specular 0.06
  roughness 0.12
  conserve_energy
}
#declare Handle_Surface = normal {
  average
  normal_map {
    // the fibres raised by the oil, along the grain
    [1 bumps 0.09 scale <0.05, 0.6, 0.05>]
    // the faint ridges the turning tool and the sandpaper left round it
    [1 bumps 0.05 scale <0.5, 0.08, 0.5>]
    // the varnish laid on by hand, a little uneven
    [1 wrinkles 0.05 scale 0.35]
    [1 function { min(1, Handle_Dents(x, y, z)) } -0.5]
  }
}
#declare Handle_Satin = texture {
  pigment { Handle_Wood_Colour } normal { Handle_Surface } finish { Handle_Oiled }
}
#declare Handle_Matt = texture {
  pigment { Handle_Wood_Colour } normal { Handle_Surface } finish { Handle_Worn }
}
// The pores: open, so the varnish sank into them and dirt settled there,
// short dark dashes along the grain, thickest in the darker streaks.
#declare Handle_Pore_F = function(x, y, z) {
  f_noise3d(Handle_Round(x, z) * 17, y * 2.2, 4.1)
  - 0.25 * (Beech_Tone(x, y, z) - 0.5)
}
#declare Handle_Pores = texture {
  pigment {
    function { Handle_Pore_F(x, y, z) }
    color_map {
      [0.00 rgbt 1]
      [0.77 rgbt 1]
      [0.80 rgbt <0.06, 0.026, 0.01, 0.6>]
      [1.00 rgbt <0.04, 0.018, 0.008, 0.4>]
    }
  }
  finish { ambient 0 diffuse 0.7 }
}
// the rays: little spindles a millimetre or two long, a shade darker and
// redder than the wood round them, thicker than the pores
#declare Handle_Rays = texture {
  pigment {
    function { f_noise3d(Handle_Round(x, z) * 12 + 5, y * 1.6, 6.3) }
    color_map {
      [0.00 rgbt 1]
      [0.82 rgbt 1]
      [0.85 rgbt <0.15, 0.065, 0.03, 0.7>]
      [1.00 rgbt <0.13, 0.055, 0.024, 0.6>]
    }
  }
  finish { ambient 0 diffuse 0.74 }
}
// the stain, which took a little unevenly, darker in stretches
#declare Handle_Stain = texture {
  pigment {
    bozo
    warp { turbulence <0.3, 0.1, 0.3> }
    scale <0.7, 2.2, 0.7>
    color_map {
      [0.0 rgbt <0.13, 0.05, 0.018, 0.82>]
      [0.45 rgbt <0.13, 0.05, 0.018, 1>]
      [0.7 rgbt <0.40, 0.24, 0.12, 1>]
      [1.0 rgbt <0.40, 0.24, 0.12, 0.9>]
    }
  }
  finish { ambient 0 diffuse 0.74 }
}
// Dirt next to the ferrule, where the fingers push and the varnish ends in
// a ridge that collects it.
#declare Handle_Collar = function(x, y, z) {
  exp(-max(0, y) / 0.45) * (0.8 + 0.4 * f_noise3d(x * 3, y * 2, z * 3))
}
// the hand's grease and dirt on the swell, and a little in the dents
#declare Handle_Grime = texture {
  pigment {
    function { min(1, Handle_Palm(x, y, z) * 0.95 + 1.5 * Handle_Dents(x, y, z)
      + Handle_Collar(x, y, z)) }
    color_map {
      [0.00 rgbt <0.06, 0.045, 0.03, 1>]
      [0.30 rgbt <0.06, 0.045, 0.03, 1>]
      [0.75 rgbt <0.05, 0.04, 0.03, 0.55>]
      [1.00 rgbt <0.04, 0.035, 0.03, 0.4>]
    }
  }
  finish { ambient 0 diffuse 0.74 }
}
// the whole finish twice, varnished and worn, so that the palm's patch and
// the worn spots can pass from one to the other
#declare Handle_Glossy =
  texture { Handle_Satin }
  texture { Handle_Pores }
  texture { Handle_Rays }
  texture { Handle_Stain }
  texture { Handle_Grime }
#declare Handle_Rubbed =
  texture { Handle_Matt }
  texture { Handle_Pores }
  texture { Handle_Rays }
  texture { Handle_Stain }
  texture { Handle_Grime }
// Where the varnish is worn: the palm's patch, the collar by the ferrule,
// and ragged spots and scuffs along the top, where it is laid down.
#declare Handle_Wear = function(x, y, z) {
  Handle_Palm(x, y, z) + 0.7 * Handle_Collar(x, y, z)
  + 0.9 * max(0, f_noise3d(x * 2.2 + 1, y * 0.9, z * 2.2) - 0.52) * 4
  + 0.6 * max(0, f_noise3d(Handle_Round(x, z) * 9, y * 0.5, 8.8) - 0.6) * 5
}
#declare Handle_Shape = lathe {
  cubic_spline
  13,
  <0.90, -0.3>,
  <0.92, 0.0>,
  <1.05, 0.8>,
  <1.20, 1.8>,
  <1.20, 2.6>,
  <1.05, 3.3>,
  <1.22, 5.0>,
  <1.30, 6.8>,
  <1.28, 8.4>,
  <1.08, 9.6>,
  <0.55, 10.25>,
  <0.00, Handle_Len>,
  <0.00, 10.25>
  texture {
    function { min(1, Handle_Wear(x, y, z)) }
    texture_map { [0.35 Handle_Glossy] [0.75 Handle_Rubbed] }
  }
  interior { ior 1.5 }
}
// A ferrule of nickel-plated steel, its end rolled over where it meets the
// wood. Handling has dulled it and left fine scratches, most of them
// round it, a few along it where it was pushed into a drawer.
#declare Ferrule_Nickel = texture {
  pigment {
    bozo
    scale <0.5, 1.5, 0.5>
    color_map { [0 rgb <0.58, 0.57, 0.54>] [1 rgb <0.48, 0.47, 0.44>] }
  }
  // the faint rings the polishing wheel left, and a dent or two; and the
  // tube itself, rolled from strip and pressed on, is not quite round, so
  // what it mirrors wavers along it instead of running as clean bands
  normal {
    average
    normal_map {
      [1 wrinkles 0.05 scale 0.3]
      [1 bumps 0.015 scale <1, 0.04, 1>]
      [1 bumps 0.3 scale <0.45, 0.35, 0.45> translate <0.2, 0.7, 0.1>]
    }
  }
  finish {
    ambient 0
    diffuse 0.28
    brilliance 2
    specular 0.30
    roughness 0.03
    metallic 0.9
    reflection { 0.32, 0.5 metallic 0.9 }
    conserve_energy
  }
}
// the scratches: bright hairlines cut through the haze, most round it,
// one or two along it
#declare Ferrule_Scratches = texture {
  pigment {
    bozo
    scale 0.5
    pigment_map {
      [0.00 rgbt 1]
      [0.55 rgbt 1]
      [0.58 gradient y scale 0.21 warp { turbulence <0.2, 0.03, 0.2> }
         color_map { [0 rgbt 1] [0.96 rgbt 1] [0.98 rgbt <0.85, 0.85, 0.83, 0.4>] [1 rgbt 1] }]
      [1.00 gradient y scale 0.21 warp { turbulence <0.2, 0.03, 0.2> }
         color_map { [0 rgbt 1] [0.96 rgbt 1] [0.98 rgbt <0.85, 0.85, 0.83, 0.4>] [1 rgbt 1] }]
    }
  }
  finish { ambient 0 diffuse 0.5 specular 0.3 roughness 0.02 }
}
#declare Ferrule_Along = texture {
  pigment {
    gradient z
    scale 0.9
    warp { turbulence <0.05, 0.3, 0> }
    translate z * 0.3
    color_map { [0 rgbt 1] [0.985 rgbt 1] [0.99 rgbt <0.8, 0.8, 0.78, 0.5>] [1 rgbt 1] }
  }
  finish { ambient 0 diffuse 0.5 }
}
// a band where a sweaty hand has dulled the plating to a haze, ragged at
// its edges and thicker on one side
#declare Ferrule_Dull = texture {
  pigment {
    function {
      exp(-pow((y + 0.82 + 0.08 * f_noise3d(x * 3, 0.5, z * 3)) / 0.2, 4))
      * (0.45 + 1.0 * f_noise3d(x * 1.8, y * 3, z * 1.8))
    }
    color_map {
      [0.00 rgbt 1]
      [0.22 rgbt 1]
      [0.45 rgbt <0.34, 0.335, 0.32, 0.2>]
      [1.00 rgbt <0.31, 0.305, 0.29, 0.1>]
    }
  }
  finish { ambient 0 diffuse 0.55 specular 0.04 roughness 0.1 }
}
// and a few fine scratches running aslant, where it rubbed on other tools
#declare Ferrule_Fine = texture {
  pigment {
    bozo
    scale 0.45
    translate <1.3, 0.2, 0.4>
    pigment_map {
      [0.00 rgbt 1]
      [0.40 rgbt 1]
      [0.52 gradient x scale 0.13 warp { turbulence <0.05, 0.2, 0.05> } rotate z * 63
         color_map { [0 rgbt 1] [0.96 rgbt 1] [0.975 rgbt <0.20, 0.195, 0.185, 0.2>] [0.99 rgbt 1] }]
      [1.00 gradient x scale 0.13 warp { turbulence <0.05, 0.2, 0.05> } rotate z * 63
         color_map { [0 rgbt 1] [0.96 rgbt 1] [0.975 rgbt <0.20, 0.195, 0.185, 0.2>] [0.99 rgbt 1] }]
    }
  }
  finish { ambient 0 diffuse 0.5 }
}
// toward its open end, where fingers rarely reach, the plating has gone
// a dull yellowish brown in a blotchy band
#declare Ferrule_Tarnish = texture {
  pigment {
    function {
      exp(-(y + 1.25) / 0.45) * (0.35 + 0.9 * f_noise3d(x * 2.6, y * 1.5, z * 2.6))
    }
    color_map {
      [0.00 rgbt 1]
      [0.20 rgbt 1]
      [0.50 rgbt <0.40, 0.33, 0.20, 0.35>]
      [1.00 rgbt <0.30, 0.23, 0.13, 0.15>]
    }
  }
  finish { ambient 0 diffuse 0.55 specular 0.08 roughness 0.06 }
}
#declare Ferrule = union {
  difference {
    cylinder { <0, -1.2, 0>, <0, 0.15, 0>, 0.98 }
    // a dent where it once hit the bench's edge
    sphere { <0.98 + 0.5 - 0.045, -0.78, 0>, 0.5 scale <1, 0.8, 1> rotate y * -58 }
  }
  // the seam where the strip was rolled into a tube and soldered: a faint
  // ridge along it that catches a thin line of light
  cylinder { <0.968, -1.16, 0>, <0.968, 0.1, 0>, 0.03 rotate y * -32 }
  // the open end toward the frame, its edge turned in
  torus { 0.94, 0.055 translate y * -1.2 }
  // the end rolled over onto the wood: a fat bead
  torus { 0.975, 0.09 translate y * 0.15 }
  // a ring pressed into it that bites into the wood
  torus { 0.985, 0.02 translate y * -0.55 }
  texture { Ferrule_Nickel }
  texture { Ferrule_Scratches }
  texture { Ferrule_Along }
  texture { Ferrule_Fine }
  texture { Ferrule_Dull }
  texture { Ferrule_Tarnish }
  // the thumb's print on top, toward the wood, where it pushes the saw
  texture { Photo_Fingerprint(<0.75, -0.3, 0.63>, 1.1, 0.6, 5) }
}
#declare Handle = union {
  object { Handle_Shape }
  object { Ferrule rotate y * 40 }
  // the ferrule is at local y = 0..-1.2; turn so the handle runs to -x
  rotate z * 90
  translate <Leg_L - 2.6, 0, Clamp_Z>
}

#declare Saw = union {
  object {
    Frame_Bar
    texture { Frame_Steel }
  }
  object { Blade }
  object { Clamp(<Leg_L, 0.05, Clamp_Z + Clamp_Back>, 1, 161, 27, 33, 0.10, 1) }
  object { Clamp(<Foot_R, 0.05, Clamp_Z + Clamp_Back>, -1, 28, 30, 22, 0.04, 0.3) }
  object { Handle }
}

// The handle lifts the near end; the far end of the arch rests on the board.
#declare Tilt = degrees(atan2(Axis_Y - Bar_R * Bar_Flat, Arch_Top - Clamp_Z));
object {
  Saw
  translate <0, 0, -Clamp_Z>
  rotate x * Tilt
  translate <0, Axis_Y, Clamp_Z>
}

// Where the saw actually lies on the paper, at the top of the arch and
// under the thickest part of the grip, almost no light gets in: a dark,
// tight line that fades within millimetres as the gap opens. The area
// light and the radiosity are too coarse to find a gap that narrow, so
// it is laid on the paper here.
#declare Tan_T = tan(radians(Tilt));
#declare Grip_End = Leg_L - 2.6;        // where the wood meets the ferrule
#declare Arch_Edge = function(x, z) {
  max(0, abs((sqrt(pow((x - Arch_CX) / Arch_A, 2) + pow((z - Arch_CZ) / Arch_B, 2)) - 1)
             * (Arch_A + Arch_B) / 2) - Bar_R)
}
#declare Arch_Contact = function(x, z) {
  (z > Arch_CZ) * exp(-pow(Arch_Edge(x, z) / 0.16, 2))
  * exp(-max(0, Arch_Top - z) * Tan_T / 0.10)
}
#declare Grip_Gap = function(x) {
  max(0, 5.5 - (Grip_End - x)) * 0.05 + max(0, (Grip_End - x) - 8.6) * 0.15
}
#declare Grip_Contact = function(x, z) {
  exp(-pow((z - Clamp_Z) / 1.2, 2)) * exp(-Grip_Gap(x) / 0.15)
}
box {
  <Grip_End - 12, 0.001, Clamp_Z - 3>, <Leg_R + 2, 0.0012, Arch_Top + 1.5>
  texture {
    pigment {
      function { min(1, 0.8 * Arch_Contact(x, z) + 0.4 * Grip_Contact(x, z)) }
      color_map { [0 rgbt <0.02, 0.02, 0.02, 1>] [1 rgbt <0.02, 0.02, 0.02, 0>] }
    }
    finish { ambient 0 diffuse 0 }
  }
  no_shadow
  no_radiosity
}
