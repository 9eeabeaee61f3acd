// An awl lying on white paper: a pale turned wooden handle with thin
// dark-red rings, and a thin steel spike pointing left. Its point rests on
// the paper and the handle on its belly, so the awl lies a little tilted,
// as an awl put down on a table does.
#version 3.7;

// The lens's blur is traced here: the awl stands up from the paper, so its
// softness does not simply follow the rows. Few samples keep it quick; the
// grain they leave is lost in the sensor's.
#declare Photo_Blur_Min = 6;
#declare Photo_Blur_Max = 20;
#include "photo-a.inc"

Photo_Settings(160, 0.45)

// ---------------------------------------------------------------- camera
// From the front and above at about fifty degrees, with a long lens: the
// awl lies at one distance and is sharp, the paper in front of it and
// behind it softens.
#declare View_W = 22.0;                 // across the picture, at the awl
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
// A large soft box above and behind the set, so that the handle and the
// spike carry one long highlight along their tops and the paper falls off
// gently toward the camera; a white card at the front right fills.
Photo_Room(<0.45, 0.45, 0.45>, <0.07, 0.07, 0.07>)
Photo_SoftBox(<-12, 70, 52>, <0, 0, 0>, 90, 45, rgb <1.02, 1.0, 0.97> * 1.05, 7, 3.2)
Photo_Card(<30, 18, -48>, <0, 2, 0>, 50, 36, 0.9)
// the edge of a lit wall straight above, which the spike mirrors as a
// thin bright line along its top
Photo_Reflector(<0, 75, 20>, <0, 0, 0>, 80, 10, 1.6)
// the room's light from the camera side, weak
light_source { <20, 60, -90> color rgb 0.10 shadowless }

// ---------------------------------------------------------------- paper
// White paper, a shade warm, lit from behind: brighter at the top of the
// picture than at the bottom.
Photo_Paper(<0.84, 0.83, 0.80>, 0.025, 0.035, 3)
Photo_Dust(11, 38, 6, -14, 14, -14, 14, <0.10, 0.09, 0.08>, <0.9, 0.9, 0.88>)

// ---------------------------------------------------------------- the awl
#declare Handle_Length = 8.2;

// Turned profile: a narrow neck where the spike goes in, swelling to a
// palm-filling belly and a rounded back end. (radius, distance from front)
#declare Handle_Shape = lathe {
  cubic_spline
  14,
  <0.36, -0.20>,
  <0.38, 0.00>,
  <0.47, 0.40>,
  <0.66, 1.10>,
  <0.86, 2.10>,
  <1.01, 3.20>,
  <1.10, 4.50>,
  <1.12, 5.60>,
  <1.06, 6.60>,
  <0.88, 7.40>,
  <0.62, 7.85>,
  <0.30, 8.10>,
  <0.00, Handle_Length>,
  <0.00, 8.10>
}

// Birch turned on a lathe: the growth rings are cut at a slant, so they
// show as long, irregular arches and tongues, not as stripes. The rings
// are uneven in width, and their edges wander.
#declare Grain_F = function(x, y, z) {
  sqrt(x * x + z * z) * 5.5
  + 1.6 * (f_noise3d(x * 0.3, y * 0.05, z * 0.3) - 0.5)
  + 0.7 * (f_noise3d(x * 0.9, y * 0.3, z * 0.9) - 0.5)
  + 0.45 * sin(sqrt(x * x + z * z) * 4.1 + 1.3 * f_noise3d(0, y * 0.1, 3))
  + 0.10 * f_noise3d(x * 5, y * 0.4, z * 5)
}
#declare Handle_Wood = texture {
  pigment {
    function { Grain_F(x, y, z) - floor(Grain_F(x, y, z)) }
    // the heart of the log lies outside the handle and a little askew
    rotate z * 5
    rotate x * 3.0
    translate <4.5, 0, 2.2>
    color_map {
      [0.00 rgb <0.68, 0.51, 0.32>]
      [0.50 rgb <0.64, 0.47, 0.29>]
      [0.78 rgb <0.54, 0.37, 0.20>]
      [0.90 rgb <0.45, 0.29, 0.15>]
      [1.00 rgb <0.68, 0.51, 0.32>]
    }
  }
  // the fibres, and the dents and scratches of a drawer full of tools
  normal {
    average
    normal_map {
      [2 bumps 0.05 scale <0.04, 0.6, 0.04>]
      [1 crackle 0.25 scale 0.5 turbulence 0.3]
      [1 dents 0.3 scale 0.25]
    }
  }
  finish { ambient 0 diffuse 0.85 specular 0.06 roughness 0.04 }
}
// Pores and the short dark flecks of the wood's rays, then the grey of
// hands on the belly, where an awl is held.
#declare Handle_Pores = texture {
  pigment {
    granite
    scale <0.08, 0.9, 0.08>
    color_map {
      [0.00 rgbt <0.30, 0.20, 0.10, 1>]
      [0.65 rgbt <0.30, 0.20, 0.10, 1>]
      [1.00 rgbt <0.30, 0.20, 0.10, 0.25>]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
#declare Handle_Fibres = texture {
  pigment {
    bozo
    scale <0.025, 1.2, 0.025>
    color_map {
      [0.0 rgbt <0.42, 0.28, 0.14, 0.75>]
      [0.5 rgbt <0.42, 0.28, 0.14, 1>]
      [1.0 rgbt <0.95, 0.85, 0.65, 0.85>]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}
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
      [0.45 bozo scale 0.35 color_map { [0 rgbt <0.28, 0.24, 0.19, 0.45>] [1 rgbt <0.28, 0.24, 0.19, 0.88>] }]
      [0.75 bozo scale 0.35 color_map { [0 rgbt <0.28, 0.24, 0.19, 0.42>] [1 rgbt <0.28, 0.24, 0.19, 0.86>] }]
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
      [0.80 rgbt 1]
      [0.86 rgbt <0.16, 0.11, 0.07, 0.35>]
      [1.00 rgbt <0.10, 0.07, 0.05, 0.1>]
    }
  }
  finish { ambient 0 diffuse 0.8 }
}

// Thin rings of dark-red stain, two near the neck and two near the end,
// put on by hand as the handle turned, so their edges are not quite even.
#declare Ring_Red = rgbt <0.23, 0.012, 0.016, 0>;
#declare Ring_None = rgbt <1, 1, 1, 1>;
#macro Ring(From, To)
  [From / 10 Ring_None]
  [From / 10 + 0.002 Ring_Red]
  [To / 10 - 0.002 Ring_Red]
  [To / 10 Ring_None]
#end
#declare Handle_Rings = texture {
  pigment {
    gradient y
    warp { turbulence <0.0015, 0.003, 0.0015> octaves 2 }
    color_map {
      [0 Ring_None]
      Ring(1.30, 1.42)
      Ring(1.66, 1.76)
      Ring(6.55, 6.68)
      Ring(6.92, 7.03)
      [1 Ring_None]
    }
    scale 10
  }
  finish { ambient 0 diffuse 0.8 }
}

#declare Handle = object {
  Handle_Shape
  texture { Handle_Wood }
  texture { Handle_Pores }
  texture { Handle_Fibres }
  texture { Handle_Grime }
  texture { Handle_Marks }
  texture { Handle_Rings }
}

// The spike: a round steel rod that tapers slowly and then quickly to a
// point. It was drawn and then ground, so it has fine streaks along its
// length, a duller, slightly tarnished stretch near the handle where
// fingers touch it, and a bright, freshly sharpened point.
#declare Spike_Length = 7.2;
#declare Spike_Steel = texture {
  pigment {
    gradient y
    scale Spike_Length
    translate y * -Spike_Length
    color_map {
      [0.00 rgb <0.62, 0.63, 0.65>]
      [0.25 rgb <0.56, 0.57, 0.59>]
      [0.70 rgb <0.50, 0.49, 0.48>]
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
    diffuse 0.25
    brilliance 2
    specular 0.15
    roughness 0.01
    metallic 0.8
    reflection { 0.40, 0.70 metallic 0.85 }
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
#declare Spike = union {
  cylinder { <0, 0.60, 0>, <0, 0, 0>, 0.19 }
  cone { <0, 0, 0>, 0.19, <0, -3.70, 0>, 0.172 }
  cone { <0, -3.70, 0>, 0.172, <0, -5.60, 0>, 0.135 }
  cone { <0, -5.60, 0>, 0.135, <0, -6.65, 0>, 0.078 }
  cone { <0, -6.65, 0>, 0.078, <0, -Spike_Length, 0>, 0.004 }
  sphere { <0, -Spike_Length, 0>, 0.004 }
  texture { Spike_Steel }
  texture { Spike_Tarnish }
}

// Lay the awl down: local y becomes world +x, so the spike points to -x.
// It rests on the handle's belly and on the point of the spike.
#declare Belly_X = 5.0;                 // the belly's distance from the neck
#declare Belly_R = 1.11;
#declare Tilt = degrees(asin(Belly_R / (Belly_X + Spike_Length)));
#declare Awl = union {
  object { Handle }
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
  translate <-0.5, Belly_R, 0>
  rotate y * 3.5
}
