// A fretsaw lying on a light grey board: a dark, worn steel frame bent like
// an upside-down U, the thin blade stretched between its two lower ends,
// and a brown turned wooden handle pointing out of the lower-left corner.
// The frame has done years of school handicraft: its black finish is worn
// to bare steel on the edges, scratched on top, with a freckle of rust and
// a greasy thumb print by the clamp.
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
// One large soft box high at the back left: the rounded edges of the bars
// that face it mirror it as a narrow band, the flat black tops stay dark.
// A white card low at the front right fills the shadow side.
// The box is near enough that the paper is brighter at the top left, by
// it, than at the bottom right.
#declare Photo_Fade = 58;
Photo_Room(<0.12, 0.12, 0.125>, <0.03, 0.03, 0.03>)
Photo_SoftBox(<-40, 42, 36>, <0, 0, -3>, 55, 40, rgb <1.0, 0.99, 0.97> * 1.45, 5, 4.0)
Photo_Card(<50, 18, -30>, <0, 2, 0>, 55, 30, 0.8)
light_source { <30, 70, -100> color rgb 0.08 shadowless }

// ---------------------------------------------------------------- board
// Light grey seamless paper off the roll: broad, gentle clouds where it
// took the dye and the light differently, a long soft swell left by the
// roll, a tooth too fine to see at this distance, and a little grit and
// lint in two places.
plane {
  y, 0
  texture {
    pigment {
      average
      pigment_map {
        [1 bozo turbulence 0.5 octaves 4 scale 16 translate <40, 0, 11>
           color_map { [0 rgb <0.40, 0.40, 0.41> * 0.88] [0.5 rgb <0.40, 0.40, 0.41>] [1 rgb <0.40, 0.40, 0.41> * 1.08] }]
        [1 bozo turbulence 0.7 octaves 5 scale 5 translate <-7, 0, 23>
           color_map { [0 rgb <0.40, 0.40, 0.41> * 0.95] [0.5 rgb <0.40, 0.40, 0.41>] [1 rgb <0.40, 0.40, 0.41> * 1.04] }]
      }
    }
    normal {
      average
      normal_map {
        [1 granite 0.02 scale 0.05]
        [1 wrinkles 0.08 scale <14, 1, 7> rotate y * 12]
      }
    }
    finish { ambient 0 diffuse 0.9 specular 0.02 roughness 0.08 }
  }
}
Photo_Drifts(23, 2, 8, 2, 1.8, -12, 12, -12, 10, <0.05, 0.05, 0.05>, <0.75, 0.75, 0.74>)

// ---------------------------------------------------------------- geometry
#declare Axis_Y = 1.30;                 // handle radius: the saw rests on it
#declare Leg_L = At_X(0.365);
#declare Leg_R = At_X(0.915);
#declare Blade_Z = At_Z(0.855);
#declare Bar_R = 0.50;                  // half the bar's width seen from above
#declare Bar_Flat = 0.40;               // its thickness over its width
#declare Arch_Top = At_Z(0.030) - Bar_R;
#declare Arch_A = (Leg_R - Leg_L) / 2;  // half-width of the arch
#declare Arch_B = 7.5;                  // height of the rounded part
#declare Arch_CX = (Leg_L + Leg_R) / 2;
#declare Arch_CZ = Arch_Top - Arch_B;
#declare Bend_R = 0.9;                  // radius of the bend into the handle
#declare Clamp_Z = Blade_Z;

// The frame bar, from the tip that goes into the handle, round the bend,
// up the left leg, over the arch and down the right leg: a steel strip,
// flattened and with rounded edges.
// The bar's section: a strip with flat faces and well rounded edges (as
// drawn, before it is flattened to its thickness). Wear and light both
// gather on the edges, so the section must have them.
#declare Bar_Corner = 0.28;
#declare Bar_Steps = 5;
#declare Bar_Points = 4 * (Bar_Steps + 1) + 1;
#macro Bar_Section(Cx)
  #for (Q, 0, 3)
    #local Ux = (Q = 0 | Q = 3 ? 1 : -1);
    #local Uy = (Q < 2 ? 1 : -1);
    #for (K, 0, Bar_Steps)
      #local A = radians(90 * Q + 90 * K / Bar_Steps);
      <Cx + Ux * (Bar_R - Bar_Corner) + Bar_Corner * cos(A),
       Uy * (Bar_R - Bar_Corner) + Bar_Corner * sin(A)>,
    #end
  #end
  <Cx + Bar_R, Bar_R - Bar_Corner>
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
    translate <Arch_CX, 0, Arch_CZ>
  }
  Bar_Run(Leg_R, Arch_CZ, Clamp_Z)
  scale <1, Bar_Flat, 1>
}

// Black oxide worn by hands. The finish itself is satin and broken up by
// a fine scuff, so its shine is a dull, uneven band and never a clean
// streak.
#declare Bare_Steel = texture {
  pigment { rgb <0.62, 0.61, 0.59> }
  normal { bumps 0.25 scale <0.3, 0.01, 0.01> }
  finish {
    ambient 0
    diffuse 0.75
    brilliance 2
    specular 0.25
    roughness 0.02
    metallic 0.8
    reflection { 0.18, 0.40 metallic 0.8 }
  }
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
  normal {
    average
    normal_map {
      [2 granite 0.06 scale 0.08]
      [1 wrinkles 0.15 scale 0.8]
    }
  }
  // old black enamel: a dull satin that shows the soft box only as a
  // broad, dim glow, and mirrors almost nothing
  finish {
    ambient 0
    diffuse 0.5
    specular 0.06
    roughness 0.08
    reflection { 0.008, 0.07 }
  }
}
// Wear follows the shape: the rounded edges of the strip are rubbed to
// bare steel in streaks, its top only scuffed here and there. The slope
// pattern tells an edge (the surface turned sideways) from the top.
#macro Worn_Black(Threshold)
  bozo
  scale <0.9, 0.6, 0.9>
  warp { turbulence 0.35 octaves 3 }
  texture_map {
    [0.00 Frame_Layered]
    [Threshold Frame_Layered]
    [Threshold + 0.08 Bare_Steel]
    [1.00 Bare_Steel]
  }
#end
// Fine scratches across the top, from being put down on workbenches.
#declare Frame_Scratches = texture {
  pigment {
    gradient x
    scale 0.05
    warp { turbulence <0.02, 0, 1.2> octaves 2 }
    rotate y * 30
    color_map {
      [0.00 rgbt 1]
      [0.93 rgbt 1]
      [0.96 rgbt <0.30, 0.29, 0.28, 0.55>]
      [1.00 rgbt 1]
    }
  }
  finish { ambient 0 diffuse 0.5 }
}
// A few freckles of rust where sweat was left on the steel.
#declare Frame_Rust = texture {
  pigment {
    bozo
    scale 0.45
    warp { turbulence 0.6 }
    color_map {
      [0.00 rgbt 1]
      [0.84 rgbt 1]
      [0.84 rgbt <0.16, 0.065, 0.025, 0.35>]
      [1.00 rgbt <0.20, 0.08, 0.030, 0.1>]
    }
  }
  finish { ambient 0 diffuse 0.7 }
}

// The black finish with what lies on it: scratches, rust and, on the left
// leg above the clamp where the saw is steadied while a blade goes in,
// and on the arch, greasy thumb prints.
#declare Print_Leg = texture { Photo_Fingerprint(<Leg_L + 0.1, 0.2, Blade_Z + 3.2>, 1.4, 0.14, 3) }
#declare Print_Arch = texture { Photo_Fingerprint(<Arch_CX + 2.5, 0.2, Arch_Top - 0.3>, 1.3, 0.15, 8) }
#declare Frame_Layered =
  texture { Frame_Black }
  texture { Frame_Scratches }
  texture { Frame_Rust }
  texture { Print_Leg }
  texture { Print_Arch }

#declare Frame_Steel = texture {
  slope y
  texture_map {
    [0.50 Worn_Black(0.18)]
    [0.60 Worn_Black(0.30)]
    [0.68 Worn_Black(0.62)]
    [0.76 Frame_Layered]
    [1.00 Frame_Layered]
  }
}

// Blade clamp: a jaw plate pressed against the frame's end by a wing
// screw. The wings are pressed from sheet and never sit at the same
// angle twice; the plate and the screw are zinc-plated and dulled.
// Zinc plate gone grey with handling: it scatters more than it mirrors,
// so a wing shows the soft box as a soft, pale sheen across its face and
// not as a mirror of whatever lies beside it.
#declare Zinc = texture {
  pigment {
    granite
    scale 0.25
    color_map { [0 rgb <0.36, 0.36, 0.35>] [1 rgb <0.27, 0.27, 0.26>] }
  }
  normal { bumps 0.15 scale 0.05 }
  finish {
    ambient 0
    diffuse 0.5
    brilliance 1.8
    specular 0.25
    roughness 0.03
    metallic 0.7
    reflection { 0.06, 0.18 metallic 0.7 }
  }
}
// one wing: a pressed paddle, thick enough to stand solid, its rim
// rounded over, leaning up a little from the boss
#declare Wing = union {
  sphere { 0, 1 scale <0.40, 0.075, 0.29> translate x * 0.55 }
  cylinder { <0.10, 0, 0>, <0.40, 0, 0>, 0.07 scale <1, 1, 1.6> }
  rotate z * 22
}
#macro Clamp(C, Turn, Tilt)
union {
  // the frame's end, squared off and drilled
  superellipsoid {
    <0.3, 0.3>
    scale <0.55, 0.26, 0.62>
    texture { Frame_Steel }
  }
  // the jaw plate on top, a little askew
  superellipsoid {
    <0.2, 0.2>
    scale <0.50, 0.07, 0.55>
    rotate y * (Turn * 0.08 - 2)
    translate y * 0.31
    texture { Zinc }
  }
  union {
    // the screw's thread standing above the boss
    cylinder { <0, 0.30, 0>, <0, 0.95, 0>, 0.10 }
    // the boss of the wing nut, then its two wings
    cylinder { <0, 0.38, 0>, <0, 0.74, 0>, 0.22 }
    torus { 0.19, 0.035 translate y * 0.74 }
    object { Wing translate y * 0.56 }
    object { Wing rotate y * 180 translate y * 0.56 }
    rotate x * Tilt
    texture { Zinc }
    rotate y * Turn
  }
  translate C
}
#end

// The blade: a thin strip of hardened steel, dark grey, stretched flat
// between the clamps with its fine teeth along the edge nearer the camera.
// Real proportions: two millimetres wide, teeth at about a millimetre, a
// good third of the width deep.
#declare Blade_Len = Leg_R - Leg_L;
#declare Blade_W = 0.21;        // including the teeth
#declare Tooth_P = 0.11;
#declare Tooth_D = 0.06;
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
    scale <1.6, 10, 10>
    color_map {
      [0.0 rgb <0.20, 0.21, 0.23>]
      [0.5 rgb <0.30, 0.31, 0.32>]
      [1.0 rgb <0.42, 0.42, 0.41>]
    }
  }
  normal { bumps 0.25 scale <3.5, 10, 10> }
  finish {
    ambient 0
    diffuse 0.35
    brilliance 1.5
    specular 0.35
    roughness 0.04
    metallic 0.7
    reflection { 0.08, 0.20 metallic 0.8 }
  }
}
// Each tooth is set a little to one side or the other and ground to its
// own facet: some flash, some stay dark, so the edge reads as a fine
// broken line and not as a grey rule.
#declare Blade_Teeth = texture {
  pigment {
    cells
    scale <Tooth_P, 10, 10>
    translate x * Tooth_X0
    color_map {
      [0.0 rgb <0.10, 0.10, 0.11>]
      [0.7 rgb <0.22, 0.22, 0.23>]
      [1.0 rgb <0.45, 0.45, 0.44>]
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
#declare Blade = prism {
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
    gradient z
    texture_map {
      [0.00 Blade_Teeth]
      [0.40 Blade_Teeth]
      [0.48 Blade_Body]
      [1.00 Blade_Body]
    }
    scale Blade_W
    translate -z * Blade_W / 2
  }
  translate <Leg_L, 0, Clamp_Z>
}

// Turned handle of beech stained brown and lacquered. The growth rings
// lie almost along the handle, so turning cuts them into long, narrow
// lines that wander and pinch together where the profile swells; beech
// adds its short flecks of ray across them. The lacquer over it is smooth:
// it shows the soft box as one broad, soft sheen.
#declare Handle_Len = 10.5;
#declare Grain_F = function(x, y, z) {
  sqrt(x * x + z * z) * 8.0
  + 3.0 * (f_noise3d(x * 0.25, y * 0.09, z * 0.25) - 0.5)
  + 1.6 * (f_noise3d(x * 0.8, y * 0.35, z * 0.8) - 0.5)
  + 0.5 * (f_noise3d(x * 2.5, y * 1.1, z * 2.5) - 0.5)
}
#declare Handle_Wood = texture {
  pigment {
    function { Grain_F(x, y, z) - floor(Grain_F(x, y, z)) }
    turbulence <0.02, 0.15, 0.02>
    rotate z * 4
    rotate x * 6
    translate <5.8, 0, 2.9>
    color_map {
      [0.00 rgb <0.24, 0.094, 0.034>]
      [0.55 rgb <0.22, 0.084, 0.030>]
      [0.80 rgb <0.16, 0.058, 0.021>]
      [0.92 rgb <0.13, 0.046, 0.016>]
      [1.00 rgb <0.24, 0.094, 0.034>]
    }
  }
  finish { ambient 0 diffuse 0.75 specular 0.22 roughness 0.09 reflection { 0.003, 0.02 } }
}
// the stain sits darker in some stretches and lighter in others
#declare Handle_Stain = texture {
  pigment {
    bozo
    scale <0.9, 2.5, 0.9>
    color_map {
      [0.0 rgbt <0.10, 0.04, 0.014, 0.85>]
      [0.5 rgbt <0.10, 0.04, 0.014, 1>]
      [1.0 rgbt <0.32, 0.15, 0.06, 0.88>]
    }
  }
  finish { ambient 0 diffuse 0.75 }
}
// beech's rays: short, fine, slightly darker flecks across the grain
#declare Handle_Rays = texture {
  pigment {
    granite
    scale <0.05, 0.14, 0.05>
    color_map {
      [0.00 rgbt <0.12, 0.045, 0.016, 1>]
      [0.72 rgbt <0.12, 0.045, 0.016, 1>]
      [0.80 rgbt <0.12, 0.045, 0.016, 0.55>]
      [1.00 rgbt <0.12, 0.045, 0.016, 0.4>]
    }
  }
  finish { ambient 0 diffuse 0.75 }
}
#declare Handle_Pores = texture {
  pigment {
    granite
    scale <0.06, 0.9, 0.06>
    color_map {
      [0.00 rgbt <0.05, 0.02, 0.01, 1>]
      [0.70 rgbt <0.05, 0.02, 0.01, 1>]
      [1.00 rgbt <0.05, 0.02, 0.01, 0.5>]
    }
  }
  finish { ambient 0 diffuse 0.75 }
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
  texture { Handle_Wood }
  texture { Handle_Stain }
  texture { Handle_Rays }
  texture { Handle_Pores }
}
// The ferrule is nickel-plated and still bright: a mirror bent round, it
// shows the soft box as a band along its top, the paper along its bottom
// and the dark room between. Polished round and round, its bands run
// clean along it; only a dull haze of handling softens them.
#declare Ferrule_Nickel = texture {
  pigment {
    bozo
    scale <0.6, 2, 0.6>
    color_map { [0 rgb <0.60, 0.59, 0.56>] [1 rgb <0.52, 0.51, 0.48>] }
  }
  finish {
    ambient 0
    diffuse 0.22
    brilliance 2
    specular 0.25
    roughness 0.02
    metallic 0.9
    reflection { 0.5, 0.7 metallic 0.9 }
    conserve_energy
  }
}
#declare Ferrule = union {
  cylinder { <0, -1.2, 0>, <0, 0.2, 0>, 0.98 }
  torus { 0.96, 0.05 translate y * -1.2 }
  torus { 0.96, 0.05 translate y * 0.2 }
  // the bead rolled into it that holds it on the wood
  torus { 0.975, 0.025 translate y * -0.85 }
  texture { Ferrule_Nickel }
}
#declare Handle = union {
  object { Handle_Shape }
  object { Ferrule }
  // the ferrule is at local y = 0..-1.2; turn so the handle runs to -x
  rotate y * 35
  rotate z * 90
  translate <Leg_L - 2.6, 0, Clamp_Z>
}

#declare Saw = union {
  object {
    Frame_Bar
    texture { Frame_Steel }
  }
  object { Blade }
  object { Clamp(<Leg_L, 0.05, Clamp_Z>, 14, 2) }
  object { Clamp(<Leg_R, 0.05, Clamp_Z>, 151, -3) }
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
