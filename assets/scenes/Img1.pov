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
// the edge of a lit wall straight above, which the spike mirrors as a
// thin bright line along its top
Photo_Reflector(<0, 75, 20>, <0, 0, 0>, 80, 10, 1.6)
// the room's light from the camera side, weak
light_source { <20, 60, -90> color rgb 0.10 shadowless }

// ---------------------------------------------------------------- paper
// White paper, a shade warm, lit from behind: brighter at the top of the
// picture than at the bottom.
Photo_Paper(<0.86, 0.85, 0.82>, 0.035, 0.02, 3)
// a little drift of grit by the handle and another at the far left, and
// two hairs of lint
Photo_Drifts(11, 2, 7, 2, 1.6, -11, 9, -8, 7, <0.10, 0.09, 0.08>, <0.9, 0.9, 0.88>)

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
// put on with a brush as the handle turned: no two alike in width, each a
// little askew and wavering, the stain thinner where the brush ran dry.
#declare Ring_F = function(x, y, z) {
  y + 0.07 * x - 0.03 * z
  + 0.12 * (f_noise3d(x * 2.2, y * 0.5, z * 2.2) - 0.5)
  + 0.015 * (f_noise3d(x * 9, y * 2, z * 9) - 0.5)
}
#declare Ring_Paint = pigment {
  bozo
  scale <0.10, 0.05, 0.10>
  color_map {
    [0.0 rgbt <0.21, 0.010, 0.015, 0.0>]
    [0.6 rgbt <0.25, 0.018, 0.020, 0.05>]
    [1.0 rgbt <0.32, 0.050, 0.040, 0.40>]
  }
}
#declare Ring_None = pigment { rgbt 1 }
#macro Ring(From, To)
  [From / 10 Ring_None]
  [From / 10 + 0.0018 Ring_Paint]
  [To / 10 - 0.0018 Ring_Paint]
  [To / 10 Ring_None]
#end
#declare Handle_Rings = texture {
  pigment {
    function { Ring_F(x, y, z) / 10 }
    pigment_map {
      [0 Ring_None]
      Ring(1.52, 1.63)
      Ring(1.86, 1.945)
      Ring(6.95, 7.085)
      Ring(7.34, 7.435)
      [1 Ring_None]
    }
  }
  finish { ambient 0 diffuse 0.8 specular 0.08 roughness 0.03 }
}

#declare Handle = object {
  Handle_Shape
  texture { Handle_Wood }
  texture { Handle_Pores }
  texture { Handle_Fibres }
  texture { Handle_Streaks }
  texture { Handle_Grime }
  texture { Handle_Marks }
  texture { Handle_Rings }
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
#declare Ferrule = union {
  cylinder { <0, -0.02, 0>, <0, 0.78, 0>, 0.51 }
  torus { 0.51, 0.035 translate y * -0.02 }
  torus { 0.51, 0.035 translate y * 0.78 }
  // the crimp: a shallow groove pressed round the middle
  texture { Ferrule_Steel }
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
  normal {
    average
    normal_map {
      [2 bumps 0.05 scale <0.006, 0.8, 0.006>]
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
#declare Point_Steel = texture {
  pigment { rgb <0.70, 0.71, 0.72> }
  normal { bumps 0.15 scale <0.003, 0.25, 0.003> }
  finish {
    ambient 0
    diffuse 0.12
    brilliance 2
    specular 0.35
    roughness 0.005
    metallic 0.8
    reflection { 0.6, 0.85 metallic 0.85 }
    conserve_energy
  }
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
    texture { Spike_Tarnish }
  }
  // the ground point, its bevel a little off round
  union {
    cone { <0, -4.8, 0>, Spike_R(4.8), <0, -5.25, 0>, 0.062 }
    cone { <0, -5.25, 0>, 0.062, <0, -Spike_Length, 0>, 0.004 }
    sphere { <0, -Spike_Length, 0>, 0.004 }
    texture { Point_Steel }
  }
}

// Lay the awl down: local y becomes world +x, so the spike points to -x.
// It rests on the handle's belly and on the point of the spike.
#declare Belly_X = 6.0;                 // the belly's distance from the neck
#declare Belly_R = 1.50;
#declare Tilt = degrees(asin(Belly_R / (Belly_X + Spike_Length)));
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
