// An awl lying on white paper: a pale, pear-shaped turned wooden handle
// with thin dark-red rings, and a short steel spike, stout at the ferrule
// and tapering to a fine point, pointing left. Its point rests on the
// paper and the handle on its belly, so the awl lies a little tilted, as
// an awl put down on a table does. A long, straight handle and a long,
// even spike would make it an ice pick.
#version 3.7;

// The lens's blur is traced here: the awl stands up from the paper, so its
// softness does not simply follow the rows. Few samples keep it quick; the
// grain they leave is lost in the sensor's.
#declare Photo_Blur_Min = 4;
#declare Photo_Blur_Max = 10;
#include "photo-a.inc"

Photo_Settings(160, 0.45)

// ---------------------------------------------------------------- camera
// From the front and above at about fifty degrees, with a long lens: the
// awl lies at one distance and is sharp, the paper in front of it and
// behind it softens.
#declare View_W = 20.6;                 // across the picture, at the awl
#declare Cam_D = 105;
#declare Cam_Elev = 52;
#declare Target = <0.8, 0.6, 0>;
Photo_Camera(
  Target + Cam_D * <0, sin(radians(Cam_Elev)), -cos(radians(Cam_Elev))>,
  Target,
  2 * degrees(atan2(View_W / 2, Cam_D)),
  Target,
  2.6)

// ---------------------------------------------------------------- light
// A soft box low behind the set at the left, close enough that the paper
// is clearly brighter near it than at the front right, and small enough
// that the awl's shadow is dark and sharp where it touches and blurs as
// it leaves the paper. A white card at the front right fills.
#declare Photo_Fade = 46;
Photo_Room(<0.22, 0.22, 0.22>, <0.04, 0.04, 0.04>)
Photo_SoftBox(<-24, 30, 30>, <2, 0, -2>, 40, 30, rgb <1.02, 1.0, 0.97> * 1.12, 7, 3.2)
Photo_Card(<34, 14, -40>, <0, 2, 0>, 40, 30, 0.35)
// What the steel mirrors. A round bar shows the room as bands along its
// length: from its top edge down, what is behind and above the set, then
// what is above the camera, then the paper in front. A window high behind
// gives the bright streak, its glazing bar and its end breaking the streak
// where the taper turns the reflection aside; a black flag over the camera
// gives the dark streak below it; a warm, dim wall low behind a rim along
// the top edge.
#macro Img1_Window(C, Target, W, H, Glow, Bar)
box {
  <-W / 2, -H / 2, 0>, <W / 2, H / 2, 0.01>
  texture {
    pigment {
      // brighter in the middle of each pane, the bar between them dark
      function { min(1, 9 * abs(x / W - Bar)) * (1 - pow(2 * abs(y / H), 3)) }
      color_map { [0 rgb 0.02] [0.25 rgb 0.6] [1 rgb <1.0, 1.0, 1.04>] }
    }
    finish { emission Glow diffuse 0 ambient 0 }
  }
  no_shadow
  no_image
  no_radiosity
  Reorient_Trans(z, vnormalize(Target - C))
  translate C
}
#end
Img1_Window(<-2, 42, 22>, <-4, 0.6, 0>, 26, 15, 2.4, -0.21)
// the flag: black cloth on a stand above the camera
box {
  <-15, -18, 0>, <15, 18, 0.2>
  texture { pigment { rgb 0.008 } finish { ambient 0 diffuse 0.2 } }
  no_shadow
  no_image
  no_radiosity
  Reorient_Trans(z, vnormalize(<-4, 0.6, 0> - <-4, 23.5, -32.8>))
  translate <-4, 23.5, -32.8>
}
// the warm wall, a long way off behind the table
Photo_Reflector(<0, 9, 60>, <-4, 0.6, 0>, 140, 14, 0.32 * <1.0, 0.78, 0.55>)
// the room's light from the camera side, weak
light_source { <20, 60, -90> color rgb 0.10 shadowless }

// ---------------------------------------------------------------- paper
// White drawing paper, a shade warm, lit from behind: brighter at the top
// of the picture than at the bottom. It came off a roll and does not lie
// quite flat: broad slow waves that the low light picks out, a fold
// pressed out again at the back left, a cloudy patch where it took damp,
// and a tooth coarse enough to catch the light.
#declare Paper_Colour = <0.86, 0.85, 0.82>;
// the old fold: a soft ridge along a slightly bent line, fading out at
// both ends
#declare Crease_F = function(x, y, z) {
  exp(-pow((z - 6.4 - 0.22 * (x + 6) - 0.012 * (x + 6) * (x + 6)) / 0.25, 2))
  * max(0, 1 - pow((x + 6.5) / 5, 2))
}
plane {
  y, 0
  texture {
    pigment {
      bozo
      turbulence 0.6
      octaves 5
      scale 9
      translate <39.3, 0, 23.1>
      color_map {
        [0.0 rgb Paper_Colour * 0.92]
        [0.5 rgb Paper_Colour]
        [1.0 rgb Paper_Colour * 1.04]
      }
    }
    normal {
      average
      normal_map {
        [1 granite 0.25 scale 0.06]
        [1.2 bumps 0.4 scale 0.14]
        [0.6 bumps 0.02 scale <0.15, 1, 0.03> rotate y * 111]
        [4 bumps 0.5 scale <7, 1, 4> rotate y * 25]
        [3 function { Crease_F(x, y, z) } 1.2]
      }
    }
    finish { ambient 0 diffuse 0.9 specular 0.02 roughness 0.08 }
  }
  // the tooth in colour: fibres a shade lighter and darker
  texture {
    pigment {
      granite
      scale 0.2
      color_map {
        [0.0 rgbt <0.70, 0.68, 0.64, 0.78>]
        [0.5 rgbt 1]
        [1.0 rgbt <1.0, 1.0, 0.98, 0.82>]
      }
    }
    finish { ambient 0 diffuse 0.9 }
  }
  // the cloudy patch at the front right, a little grey and yellowed
  texture {
    pigment {
      pigment_pattern {
        spherical
        warp { turbulence 0.5 octaves 4 }
        scale <6, 1, 3.5>
        rotate y * -20
        translate <6.5, 0, -5.5>
      }
      pigment_map {
        [0.00 rgbt 1]
        [0.50 bozo scale 1.2 color_map { [0 rgbt <0.70, 0.67, 0.60, 0.55>] [1 rgbt <0.70, 0.67, 0.60, 0.8>] }]
        [1.00 rgbt <0.70, 0.67, 0.60, 0.55>]
      }
    }
    finish { ambient 0 diffuse 0.9 }
  }
}
// a little drift of grit by the handle and another at the far left, and
// two hairs of lint
Photo_Drifts(11, 2, 7, 2, 1.6, -11, 9, -8, 7, <0.10, 0.09, 0.08>, <0.9, 0.9, 0.88>)
// and what fell off the awl itself: wood dust and grit close beside it
Photo_Drifts(23, 4, 14, 1, 0.9, -7, 6, -2.6, 2.2, <0.16, 0.12, 0.08>, <0.75, 0.62, 0.45>)

// ---------------------------------------------------------------- the awl
#declare Handle_Length = 8.8;

// Turned profile: a short neck that the ferrule sits on, flaring into a
// pear-shaped bulb that fills the palm and a rounded back end that the
// palm pushes on; a turner's hand makes the curve a little lopsided.
// (radius, distance from front)
#declare Handle_Shape = lathe {
  cubic_spline
  17,
  <0.45, -0.30>,
  <0.45, -0.10>,
  <0.45, 0.62>,
  <0.52, 0.88>,
  <0.68, 1.30>,
  <0.88, 1.95>,
  <1.09, 2.75>,
  <1.27, 3.65>,
  <1.41, 4.60>,
  <1.49, 5.50>,
  <1.50, 6.25>,
  <1.43, 7.00>,
  <1.24, 7.70>,
  <0.92, 8.25>,
  <0.45, 8.65>,
  <0.00, Handle_Length>,
  <0.00, 8.78>
  scale <1, 1, 0.985>
}

// Birch, plain and unvarnished: pale, its rings faint, with fine streaks
// of fibre along the length. The blank was not cut quite along the trunk,
// so the rings run out of the surface as long narrow arches over the
// belly. Ring widths differ from year to year, and their edges wander.
#declare Grain_F = function(x, y, z) {
  sqrt(x * x + z * z) * 3.4
  + 2.6 * (f_noise3d(x * 0.25, y * 0.06, z * 0.25) - 0.5)
  + 1.2 * (f_noise3d(x * 0.8, y * 0.25, z * 0.8) - 0.5)
  + 0.5 * sin(sqrt(x * x + z * z) * 3.3 + 2.0 * f_noise3d(0, y * 0.08, 3))
  + 0.12 * f_noise3d(x * 6, y * 0.3, z * 6)
}
#declare Grain_Pigment = pigment {
  function { Grain_F(x, y, z) - floor(Grain_F(x, y, z)) }
  // the heart of the log lies outside the handle and askew
  rotate z * 8
  rotate x * 10
  translate <5.5, 0, 3.9>
  color_map {
    [0.00 rgb <0.71, 0.54, 0.35>]
    [0.55 rgb <0.67, 0.50, 0.31>]
    [0.80 rgb <0.59, 0.42, 0.24>]
    [0.92 rgb <0.50, 0.34, 0.18>]
    [1.00 rgb <0.71, 0.54, 0.35>]
  }
}
// The back end is cut across the grain: end grain, darker and rougher,
// where the same rings show as close arcs and the pores drink up dirt.
#declare End_Grain_Pigment = pigment {
  function { Grain_F(x, y, z) - floor(Grain_F(x, y, z)) }
  rotate z * 8
  rotate x * 10
  translate <5.5, 0, 3.9>
  color_map {
    [0.00 rgb <0.55, 0.40, 0.24>]
    [0.70 rgb <0.50, 0.35, 0.20>]
    [0.90 rgb <0.38, 0.26, 0.14>]
    [1.00 rgb <0.55, 0.40, 0.24>]
  }
}
#declare Handle_Wood = texture {
  pigment {
    slope y
    pigment_map {
      [0.00 Grain_Pigment]
      [0.86 Grain_Pigment]
      [0.95 End_Grain_Pigment]
      [1.00 End_Grain_Pigment]
    }
  }
  // the fibres, and the dents and scratches of a drawer full of tools
  normal {
    average
    normal_map {
      [2 bumps 0.06 scale <0.03, 0.8, 0.03>]
      [1 crackle 0.2 scale 0.5 turbulence 0.3]
      [1 dents 0.35 scale 0.25]
    }
  }
  finish { ambient 0 diffuse 0.85 specular 0.05 roughness 0.05 }
}
// Pores and the short dark flecks of the wood's rays.
#declare Handle_Pores = texture {
  pigment {
    granite
    scale <0.07, 0.9, 0.07>
    color_map {
      [0.00 rgbt <0.30, 0.20, 0.10, 1>]
      [0.68 rgbt <0.30, 0.20, 0.10, 1>]
      [1.00 rgbt <0.30, 0.20, 0.10, 0.35>]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
// Streaks along the length: fibres lighter and darker, and here and
// there a long brownish stripe of the kind birch has.
#declare Handle_Fibres = texture {
  pigment {
    bozo
    scale <0.02, 1.6, 0.02>
    color_map {
      [0.0 rgbt <0.45, 0.31, 0.16, 0.72>]
      [0.5 rgbt <0.45, 0.31, 0.16, 1>]
      [1.0 rgbt <0.95, 0.86, 0.68, 0.82>]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
#declare Handle_Streaks = texture {
  pigment {
    bozo
    warp { turbulence <0.3, 0.05, 0.3> }
    scale <0.12, 4.5, 0.12>
    translate <1.3, 0, 0.4>
    color_map {
      [0.00 rgbt 1]
      [0.74 rgbt 1]
      [0.80 rgbt <0.46, 0.30, 0.15, 0.55>]
      [0.86 rgbt 1]
      [1.00 rgbt 1]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
// The grey of hands on the belly, where an awl is held.
#declare Handle_Grime = texture {
  pigment {
    pigment_pattern {
      gradient y
      scale Handle_Length
      // darkest over the belly, clean at the neck and at the end
      warp { turbulence 0.08 }
    }
    pigment_map {
      [0.20 rgbt 1]
      [0.45 bozo scale 0.35 color_map { [0 rgbt <0.28, 0.24, 0.19, 0.5>] [1 rgbt <0.28, 0.24, 0.19, 0.9>] }]
      [0.75 bozo scale 0.35 color_map { [0 rgbt <0.28, 0.24, 0.19, 0.48>] [1 rgbt <0.28, 0.24, 0.19, 0.88>] }]
      [0.92 rgbt 1]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
// Where the palm holds it, on the upper side of the belly: the wood worn
// smooth, so its grain has faded, and greyed by sweat, darkest in the
// middle and fading out unevenly.
#declare Palm_Centre = vrotate(<-0.93, 0, -0.37>, <0, -20, 0>) * 1.45 + y * 5.7;
#declare Handle_Palm = texture {
  pigment {
    pigment_pattern {
      spherical
      warp { turbulence 0.35 octaves 3 }
      scale <1.0, 1.45, 1.0>
      translate Palm_Centre
    }
    pigment_map {
      [0.00 rgbt 1]
      [0.45 bozo scale 0.3 color_map { [0 rgbt <0.40, 0.31, 0.22, 0.55>] [1 rgbt <0.40, 0.31, 0.22, 0.8>] }]
      [1.00 bozo scale 0.3 color_map { [0 rgbt <0.38, 0.29, 0.20, 0.38>] [1 rgbt <0.40, 0.31, 0.22, 0.55>] }]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
// Small dark marks: specks of dirt pressed into the grain and the bruised
// bottoms of dents.
#declare Handle_Marks = texture {
  pigment {
    granite
    scale 0.35
    color_map {
      [0.00 rgbt 1]
      [0.82 rgbt 1]
      [0.87 rgbt <0.16, 0.11, 0.07, 0.4>]
      [1.00 rgbt <0.10, 0.07, 0.05, 0.15>]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}

// Thin rings of dark-red stain, two near the neck and two near the end,
// put on with a brush as the handle turned: no two alike, each a little
// askew. The brush did not keep one pressure all the way round, so a ring
// swells and thins along its circumference and is darker where the stain
// pooled in the wide places; the last ring, done in a hurry, wavers.
#declare Ring_Paint = pigment {
  bozo
  scale <0.10, 0.05, 0.10>
  color_map {
    [0.0 rgbt <0.21, 0.010, 0.015, 0.0>]
    [0.6 rgbt <0.25, 0.018, 0.020, 0.05>]
    [1.0 rgbt <0.32, 0.050, 0.040, 0.40>]
  }
}
// Centre: where the ring runs along the axis; Half: its mean half width;
// Swell: how much the width changes round it; Wobble: how far it wanders
// from its line.
#macro Img1_Ring(Centre, Half, Swell, Wobble, Seed)
#local Seed2 = Seed + 3.7;
// round the handle, smooth all the way: the noise is read on a unit circle
#local Around = function(x, y, z, S) {
  f_noise3d(2.4 * x / sqrt(x * x + z * z + 1e-6) + S, 0.3 * S,
            2.4 * z / sqrt(x * x + z * z + 1e-6) - S)
}
#local Mid = function(x, y, z) {
  Centre - 0.07 * x + 0.03 * z + Wobble * (Around(x, y, z, Seed2) - 0.5)
  + 0.004 * (f_noise3d(x * 9, y * 2, z * 9) - 0.5)
}
#local Band = function(x, y, z) {
  min(1, abs(y - Mid(x, y, z))
         / (Half * (1 + Swell * 2 * (Around(x, y, z, Seed) - 0.5))))
}
texture {
  pigment {
    function { Band(x, y, z) }
    pigment_map {
      [0.00 average pigment_map {
              [2 function { Around(x, y, z, Seed) }
                 color_map {
                   [0.2 rgbt <0.34, 0.06, 0.05, 0.30>]
                   [0.5 rgbt <0.25, 0.02, 0.02, 0.08>]
                   [0.8 rgbt <0.15, 0.01, 0.01, 0.0>]
                 }]
              [1 Ring_Paint]
            }]
      [0.75 average pigment_map {
              [2 function { Around(x, y, z, Seed) }
                 color_map {
                   [0.2 rgbt <0.34, 0.06, 0.05, 0.45>]
                   [0.5 rgbt <0.25, 0.02, 0.02, 0.2>]
                   [0.8 rgbt <0.15, 0.01, 0.01, 0.1>]
                 }]
              [1 Ring_Paint]
            }]
      [1.00 rgbt 1]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
#end

#declare Handle = object {
  Handle_Shape
  texture { Handle_Wood }
  texture { Handle_Pores }
  texture { Handle_Fibres }
  texture { Handle_Streaks }
  texture { Handle_Grime }
  texture { Handle_Palm }
  texture { Handle_Marks }
  Img1_Ring(1.575, 0.058, 0.6, 0.010, 1.3)
  Img1_Ring(1.905, 0.045, 0.65, 0.012, 5.1)
  Img1_Ring(7.02, 0.065, 0.55, 0.015, 8.4)
  Img1_Ring(7.39, 0.046, 0.7, 0.085, 12.9)
}

// A steel ferrule crimped over the neck so that the wood does not split
// where the spike is driven in: a short tube with rolled edges, dulled by
// handling and with a dent.
#declare Ferrule_Steel = texture {
  pigment { rgb <0.55, 0.55, 0.54> }
  normal {
    average
    normal_map {
      [2 bumps 0.08 scale <0.004, 0.2, 0.004>]
      [1 dents 0.5 scale 0.12]
    }
  }
  finish {
    ambient 0
    diffuse 0.2
    brilliance 2
    specular 0.2
    roughness 0.015
    metallic 0.8
    reflection { 0.35, 0.6 metallic 0.85 }
    conserve_energy
  }
}
// A fine scratch: a bright hairline where the steel was scored, across
// the surface through P along T, Len long; N is its plane's normal.
#macro Img1_Scratch(P, N, T, Wid, Len, Shade)
#local Px = P.x; #local Py = P.y; #local Pz = P.z;
#local Nx = N.x; #local Ny = N.y; #local Nz = N.z;
#local Tx = T.x; #local Ty = T.y; #local Tz = T.z;
texture {
  pigment {
    function {
      min(1, max(abs((x - Px) * Nx + (y - Py) * Ny + (z - Pz) * Nz) / Wid,
                 abs((x - Px) * Tx + (y - Py) * Ty + (z - Pz) * Tz) / (Len / 2)))
    }
    color_map { [0 rgbt <Shade, Shade, Shade, 0.2>] [0.7 rgbt <Shade, Shade, Shade, 0.6>] [1 rgbt 1] }
  }
  finish { ambient 0 diffuse 0.7 }
}
#end
// the side of the ferrule that faces the camera once the awl is laid down
#declare Ferrule_Front = vrotate(<-0.85, 0, -0.53>, <0, -20, 0>);
#declare Ferrule_Seam = vrotate(Ferrule_Front, <0, 38, 0>);
#declare Seam_X = Ferrule_Seam.x;
#declare Seam_Z = Ferrule_Seam.z;
#declare Ferrule = union {
  difference {
    cylinder { <0, -0.02, 0>, <0, 0.78, 0>, 0.51 }
    // the crimp: a groove pressed round it, not quite square to the axis
    torus { 0.535, 0.03 rotate z * 1.5 translate y * 0.40 }
  }
  torus { 0.51, 0.035 translate y * -0.02 }
  torus { 0.51, 0.035 translate y * 0.78 }
  texture { Ferrule_Steel }
  // the seam where the strip was rolled into a tube: a dark hairline
  texture {
    pigment {
      function { (x * Seam_X + z * Seam_Z) / sqrt(x * x + z * z + 1e-6) }
      color_map { [0.9985 rgbt 1] [0.9993 rgbt <0.12, 0.12, 0.12, 0.35>] [1 rgbt <0.12, 0.12, 0.12, 0.35>] }
    }
    finish { ambient 0 diffuse 0.6 }
  }
  Img1_Scratch(Ferrule_Front * 0.51 + y * 0.25, vnormalize(<0.3, 1, 0.2>), vnormalize(vcross(Ferrule_Front, <0.3, 1, 0.2>)), 0.006, 0.5, 0.85)
  Img1_Scratch(vrotate(Ferrule_Front, <0, -25, 0>) * 0.51 + y * 0.58, vnormalize(<0.6, 1, -0.1>), vnormalize(vcross(vrotate(Ferrule_Front, <0, -25, 0>), <0.6, 1, -0.1>)), 0.005, 0.35, 0.9)
  Img1_Scratch(vrotate(Ferrule_Front, <0, 15, 0>) * 0.51 + y * 0.12, vnormalize(<1, 0.15, 0>), y, 0.004, 0.22, 0.8)
  texture {
    pigment {
      gradient y
      color_map { [0 rgbt 1] [0.45 rgbt 1] [0.5 rgbt <0.2, 0.2, 0.2, 0.5>] [0.55 rgbt 1] [1 rgbt 1] }
      scale 0.8
      translate y * -0.02
    }
    finish { ambient 0 diffuse 0.6 }
  }
}

// The spike: a stout round steel blade, thickest where it leaves the
// ferrule and tapering all the way along, slightly fuller than a straight
// cone, to a fine ground point: made to be pushed through leather, it must
// not bend. Drawn steel streaked along its length, a duller, slightly
// tarnished stretch near the handle where fingers touch it; the ground
// point is brighter and scratched by the wheel.
#declare Spike_Length = 5.6;
#declare Spike_Root_R = 0.30;
#declare Spike_Steel = texture {
  pigment {
    gradient y
    scale Spike_Length
    translate y * -Spike_Length
    color_map {
      [0.00 rgb <0.60, 0.61, 0.63>]
      [0.25 rgb <0.54, 0.55, 0.57>]
      [0.70 rgb <0.48, 0.47, 0.46>]
      [1.00 rgb <0.40, 0.38, 0.36>]
    }
  }
  // the grinding: fine lines along the length
  normal {
    average
    normal_map {
      [2 bumps 0.07 scale <0.012, 2.0, 0.012>]
      [1 bumps 0.02 scale 0.05]
    }
  }
  finish {
    ambient 0
    diffuse 0.15
    brilliance 2
    specular 0.2
    roughness 0.008
    metallic 0.8
    reflection { 0.50, 0.80 metallic 0.85 }
    conserve_energy
  }
}
// The last stretch is ground finer and so a shade brighter, but smooth:
// the streak it mirrors must run on unbroken into the point.
#declare Point_Steel = texture {
  pigment { rgb <0.66, 0.67, 0.69> }
  normal { bumps 0.03 scale <0.004, 0.6, 0.004> }
  finish {
    ambient 0
    diffuse 0.12
    brilliance 2
    specular 0.45
    roughness 0.004
    metallic 0.8
    reflection { 0.6, 0.85 metallic 0.85 }
    conserve_energy
  }
}
// the grinding lines in colour too: the wheel leaves them lighter and
// darker, faint enough that the streaks the round steel mirrors still
// run its whole length
#declare Spike_Lines = texture {
  pigment {
    granite
    scale <0.025, 4, 0.025>
    color_map {
      [0.0 rgbt <0.25, 0.25, 0.26, 0.82>]
      [0.4 rgbt 1]
      [0.7 rgbt 1]
      [1.0 rgbt <0.85, 0.85, 0.86, 0.8>]
    }
  }
  finish { ambient 0 diffuse 0.3 }
}
#declare Spike_Tarnish = texture {
  pigment {
    pigment_pattern {
      gradient y
      scale Spike_Length
      translate y * -Spike_Length
    }
    pigment_map {
      [0.00 rgbt 1]
      [0.55 rgbt 1]
      [0.95
        bozo
        turbulence 0.5
        scale <0.08, 0.35, 0.08>
        color_map {
          [0.00 rgbt <0.25, 0.18, 0.12, 0.55>]
          [0.30 rgbt <0.25, 0.18, 0.12, 1>]
          [1.00 rgbt 1]
        }
      ]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
// radius at distance D from the ferrule: a taper a little fuller than a
// cone, so the spike stays stout for most of its length
#macro Spike_R(D)
  (Spike_Root_R * pow(1 - D / Spike_Length, 0.8))
#end
#declare Spike = union {
  union {
    cylinder { <0, 0.60, 0>, <0, 0, 0>, Spike_Root_R }
    #for (I, 0, 7)
      cone { <0, -I * 0.6, 0>, Spike_R(I * 0.6), <0, -(I + 1) * 0.6, 0>, Spike_R((I + 1) * 0.6) }
    #end
    texture { Spike_Steel }
    texture { Spike_Lines }
    texture { Spike_Tarnish }
  }
  // the ground point: the same taper drawn in shorter pieces, so that the
  // round steel narrows smoothly to nothing and the point stays needle-fine
  union {
    #for (I, 0, 7)
      #local D0 = 4.8 + I * 0.1;
      #local D1 = 4.8 + (I + 1) * 0.1;
      cone { <0, -D0, 0>, Spike_R(D0), <0, -D1, 0>, max(0.0015, Spike_R(D1)) }
    #end
    sphere { <0, -Spike_Length, 0>, 0.0015 }
    texture { Point_Steel }
  }
}

// Lay the awl down: local y becomes world +x, so the spike points to -x.
// It rests on the handle's belly and on the point of the spike.
#declare Belly_X = 6.0;                 // the belly's distance from the neck
#declare Belly_R = 1.50;
// The point stands a hair off the paper: the bulb is lopsided and the awl
// has rocked back onto its fuller side, so the point casts its own small
// shadow a little apart from it.
#declare Point_Lift = 0.22;
#declare Tilt = degrees(asin((Belly_R - Point_Lift) / (Belly_X + Spike_Length)));
#declare Awl = union {
  object { Handle }
  object { Ferrule }
  object { Spike }
  rotate y * 20                 // a turned handle is never quite on its best side
  rotate z * -90
  // tip down onto the paper about the belly's contact point
  translate <-Belly_X, 0, 0>
  rotate z * Tilt
  translate <Belly_X, 0, 0>
}

object {
  Awl
  translate <-1.8, Belly_R, 0>
  rotate y * 3.5
}
