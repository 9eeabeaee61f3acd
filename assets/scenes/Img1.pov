// An awl lying on white paper: pale turned wooden handle with thin
// dark-red rings, thin steel spike pointing left.
// The game stretches this square picture to 817 x 593, so the awl is
// made a little plumper than life to survive the horizontal stretch.
#version 3.7;

#include "tools-a.inc"

Tools_Settings(120, 0.5)

// ---------------------------------------------------------------- camera
// Nearly straight down, from far away with a long lens, like a catalogue
// shot; the small tilt keeps a hint of perspective.
camera {
  perspective
  location <0, 72, -10>
  look_at <0, 0.9, 0>
  right x * image_width / image_height
  angle 16.8
}

// ---------------------------------------------------------------- light
Tools_Sky(<0.55, 0.55, 0.55>, <0.16, 0.16, 0.16>)
Tools_Key(<-38, 80, 48>, rgb 0.78, 34, 5)
// weak fill from the camera side so the shadow side of the handle is not black
light_source {
  <30, 40, -60>
  color rgb 0.18
  shadowless
}
Tools_SoftBox(<0, 58, 42>, 90, 50, 4.0)
Tools_Flag(<0, 14, -70>, 120, 30)

// ---------------------------------------------------------------- table
plane {
  y, 0
  texture {
    pigment { rgb 0.86 }
    finish { ambient 0 diffuse 0.92 }
  }
}

// ---------------------------------------------------------------- the awl
#declare Handle_Length = 7.5;
#declare Handle_Radius = 1.36;

// Turned profile: narrow neck where the spike goes in, swelling to a
// palm-filling body and a rounded back end.  (radius, distance from front)
#declare Handle_Shape = lathe {
  cubic_spline
  14,
  <0.40, -0.20>,
  <0.42, 0.00>,
  <0.52, 0.35>,
  <0.74, 1.00>,
  <1.00, 1.90>,
  <1.22, 2.90>,
  <1.33, 4.10>,
  <1.36, 5.20>,
  <1.29, 6.10>,
  <1.05, 6.80>,
  <0.78, 7.17>,
  <0.44, 7.40>,
  <0.00, Handle_Length>,
  <0.00, 7.40>
}

// Beech-like: pale, fine, with faint long streaks where the turned surface
// cuts through the growth rings.
#declare Handle_Wood = texture {
  pigment {
    wood
    turbulence <0.04, 0.04, 0.25>
    octaves 4
    scale <0.35, 0.35, 1>
    translate <2.3, 0.7, 0>
    rotate x * 90           // log axis along the handle (local y)
    color_map {
      [0.00 rgb <0.68, 0.49, 0.29>]
      [0.55 rgb <0.72, 0.53, 0.32>]
      [0.80 rgb <0.58, 0.39, 0.21>]
      [1.00 rgb <0.68, 0.49, 0.29>]
    }
  }
  normal { bumps 0.04 scale <0.05, 0.8, 0.05> }
  finish { Tools_Wood_Finish }
}
// Fine pores on top, so close up it is wood and not painted plastic.
#declare Handle_Pores = texture {
  pigment {
    granite
    scale <0.6, 6, 0.6>
    color_map {
      [0.00 rgbt <0.55, 0.40, 0.22, 1>]
      [0.70 rgbt <0.55, 0.40, 0.22, 1>]
      [1.00 rgbt <0.55, 0.40, 0.22, 0.55>]
    }
  }
  finish { Tools_Wood_Finish }
}

// Thin rings of dark-red stain, two near the neck and two near the end.
// The gradient runs over ten centimetres so that the map positions are
// simply the ring positions divided by ten.
#declare Ring_Red = rgbt <0.20, 0.010, 0.014, 0>;
#declare Ring_None = rgbt <1, 1, 1, 1>;
#macro Ring(From, To)
  [From / 10 Ring_None]
  [From / 10 Ring_Red]
  [To / 10 Ring_Red]
  [To / 10 Ring_None]
#end
#declare Handle_Rings = texture {
  pigment {
    gradient y
    color_map {
      [0 Ring_None]
      Ring(1.05, 1.17)
      Ring(1.42, 1.54)
      Ring(5.95, 6.07)
      Ring(6.32, 6.44)
      [1 Ring_None]
    }
    scale 10
  }
  finish { ambient 0 diffuse 0.8 specular 0.08 roughness 0.03 }
}

#declare Handle = object {
  Handle_Shape
  texture { Handle_Wood }
  texture { Handle_Pores }
  texture { Handle_Rings }
}

// The spike: a round steel rod that tapers slowly and then quickly to a point.
#declare Spike_Length = 7.35;
#declare Spike = union {
  cylinder { <0, 0.60, 0>, <0, 0, 0>, 0.215 }
  cone { <0, 0, 0>, 0.215, <0, -3.80, 0>, 0.195 }
  cone { <0, -3.80, 0>, 0.195, <0, -5.70, 0>, 0.150 }
  cone { <0, -5.70, 0>, 0.150, <0, -6.75, 0>, 0.085 }
  cone { <0, -6.75, 0>, 0.085, <0, -Spike_Length, 0>, 0.004 }
  sphere { <0, -Spike_Length, 0>, 0.004 }
  texture {
    pigment { rgb <0.60, 0.61, 0.63> }
    finish { Tools_Steel_Finish }
  }
}

#declare Awl = union {
  object { Handle }
  object { Spike }
  // lay it down: local y becomes world +x, so the spike points to -x
  rotate z * -90
}

object {
  Awl
  rotate x * 12                // a turned handle is never quite on its best side
  translate <-1.15, Handle_Radius, 0>
}
