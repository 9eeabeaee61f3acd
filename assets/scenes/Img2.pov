// A fret saw lying on a light grey table: dark worn steel frame bent like
// an upside-down U, the thin blade stretched between the two lower ends,
// and a brown turned wooden handle pointing out of the lower-left corner.
// The game stretches this portrait picture to landscape, so the frame is
// drawn a little narrower than a real one to come out right on screen.
#version 3.7;

#include "tools-a.inc"

Tools_Settings(120, 0.5)

// Image layout, in centimetres on the table top.  The view is 31 cm tall.
#declare View_H = 31;
#declare View_W = View_H * 640 / 707;

// ---------------------------------------------------------------- camera
camera {
  perspective
  location <0, 110, -14>
  look_at <0, 0.8, 0>
  right x * image_width / image_height
  angle 2 * degrees(atan2(View_W / 2, 111))
}

// ---------------------------------------------------------------- light
Tools_Sky(<0.52, 0.52, 0.54>, <0.14, 0.14, 0.15>)
Tools_Key(<-45, 85, 55>, rgb 0.74, 36, 5)
light_source { <35, 45, -70> color rgb 0.14 shadowless }
Tools_SoftBox(<-10, 70, 55>, 90, 60, 3.0)
Tools_SoftBox(<60, 50, -10>, 40, 60, 1.5)
Tools_Flag(<-75, 25, -10>, 60, 60)

// ---------------------------------------------------------------- table
plane {
  y, 0
  texture {
    pigment {
      bozo
      scale 6
      color_map { [0 rgb 0.50] [1 rgb 0.53] }
    }
    finish { ambient 0 diffuse 0.9 }
  }
}

// ---------------------------------------------------------------- geometry
#declare Axis_Y = 1.35;                 // handle radius, the saw rests on it
#declare Leg_L = -View_W / 2 + 0.365 * View_W;
#declare Leg_R = -View_W / 2 + 0.915 * View_W;
#declare Blade_Z = View_H / 2 - 0.855 * View_H;
#declare Bar_R = 0.50;                  // half the bar width seen from above
#declare Arch_Top = View_H / 2 - 0.028 * View_H - Bar_R;
#declare Arch_A = (Leg_R - Leg_L) / 2;  // half-width of the arch
#declare Arch_B = 8.0;                  // height of the rounded part
#declare Arch_CX = (Leg_L + Leg_R) / 2;
#declare Arch_CZ = Arch_Top - Arch_B;
#declare Bend_R = 0.9;                  // radius of the bend into the handle
#declare Clamp_Z = Blade_Z;

// The frame bar, from the tip that goes into the handle, round the bend,
// up the left leg, over the arch and down the right leg.  Built from
// simple solids rather than a swept spline: it looks the same and traces
// many times faster.
#declare Frame_Bar = union {
  cylinder { <Leg_L - 4.0, 0, Clamp_Z>, <Leg_L - Bend_R, 0, Clamp_Z>, Bar_R }
  intersection {
    torus { Bend_R, Bar_R }
    box { <0, -1, -Bend_R - 1>, <Bend_R + 1, 1, 0> }
    translate <Leg_L - Bend_R, 0, Clamp_Z + Bend_R>
  }
  cylinder { <Leg_L, 0, Clamp_Z + Bend_R>, <Leg_L, 0, Arch_CZ>, Bar_R }
  intersection {
    torus { Arch_A, Bar_R }
    box { <-Arch_A - 1, -1, 0>, <Arch_A + 1, 1, Arch_A + 1> }
    scale <1, 1, Arch_B / Arch_A>
    translate <Arch_CX, 0, Arch_CZ>
  }
  cylinder { <Leg_R, 0, Arch_CZ>, <Leg_R, 0, Clamp_Z>, Bar_R }
  sphere { <Leg_R, 0, Clamp_Z>, Bar_R }
  scale <1, 0.42, 1>
}

// Blackened steel, worn to an even satin grey by hands. Its colour barely
// changes along the bar and its shine is broad and soft: one continuous
// sheen follows the bar round the arch instead of bright blotches.
#declare Worn_Steel = texture {
  pigment {
    granite
    scale 0.06
    color_map {
      [0.0 rgb <0.050, 0.050, 0.054>]
      [1.0 rgb <0.064, 0.063, 0.066>]
    }
  }
  finish {
    ambient 0
    diffuse 0.6
    brilliance 1.2
    specular 0.30
    roughness 0.05
    metallic 0.5
    reflection { 0.05, 0.18 metallic 0.5 }
  }
}

#declare Plated_Steel = texture {
  pigment { rgb <0.48, 0.48, 0.47> }
  normal { granite 0.05 scale 0.3 }
  finish { Tools_Steel_Finish }
}

// Blade clamp: a small block on the frame end, tightened by a knurled
// thumb screw whose round head is what one sees from above.
#macro Clamp(C)
union {
  superellipsoid {
    <0.25, 0.25>
    scale <0.75, 0.32, 0.65>
    texture { Worn_Steel }
  }
  union {
    cylinder { <0, 0, 0>, <0, 0.45, 0>, 0.22 }
    intersection {
      cylinder { <0, 0.42, 0>, <0, 0.82, 0>, 0.62 }
      // rounded top edge
      torus { 0.40, 0.42 translate y * 0.40 }
      // knurling: fine ridges round the rim
      #declare K = 0;
      #while (K < 36)
        cylinder { <0.66, 0.3, 0>, <0.66, 1.0, 0>, 0.045 inverse rotate y * K * 10 }
        #declare K = K + 1;
      #end
    }
    texture { Plated_Steel }
  }
  translate C
}
#end

// The blade: a thin blued steel strip, dark so that it stands out from
// the grey table, with raked teeth along its lower edge. Real teeth would
// be finer than a pixel; these are drawn coarse enough to stay a saw-tooth
// edge when the game squeezes the picture to three quarters of its height.
#declare Blade_Len = Leg_R - Leg_L;
#declare Blade_W = 0.34;        // including the teeth
#declare Tooth_P = 0.26;
#declare Tooth_D = 0.15;
#declare Teeth_N = floor((Blade_Len - 1.6) / Tooth_P);
#declare Blade = prism {
  linear_sweep
  linear_spline
  -0.015, 0.015,
  2 * Teeth_N + 6,
  <0, Blade_W / 2>,
  <Blade_Len, Blade_W / 2>,
  <Blade_Len, -Blade_W / 2>,
  <Blade_Len - 0.8, -Blade_W / 2>,
  #for (I, 1, Teeth_N)
    <Blade_Len - 0.8 - (I - 1) * Tooth_P - 0.7 * Tooth_P, -Blade_W / 2 + Tooth_D>,
    <Blade_Len - 0.8 - I * Tooth_P, -Blade_W / 2>,
  #end
  <0, -Blade_W / 2>,
  <0, Blade_W / 2>
  texture {
    pigment { rgb <0.030, 0.033, 0.045> }
    finish {
      ambient 0
      diffuse 0.55
      specular 0.5
      roughness 0.01
      reflection { 0.05, 0.2 }
    }
  }
  translate <Leg_L, 0, Clamp_Z>
}

// Turned handle of dark-stained, lightly lacquered wood, with a steel ferrule.
#declare Handle_Len = 10.5;
#declare Handle_Shape = lathe {
  cubic_spline
  13,
  <0.90, -0.3>,
  <0.92, 0.0>,
  <1.05, 0.8>,
  <1.20, 1.8>,
  <1.20, 2.6>,
  <1.05, 3.3>,
  <1.25, 5.0>,
  <1.35, 6.8>,
  <1.33, 8.4>,
  <1.10, 9.6>,
  <0.55, 10.25>,
  <0.00, Handle_Len>,
  <0.00, 10.25>
  texture {
    pigment {
      wood
      turbulence <0.05, 0.05, 0.3>
      octaves 4
      scale <0.5, 0.5, 1>
      translate <1.7, 0.9, 0>
      rotate x * 90
      color_map {
        [0.00 rgb <0.22, 0.085, 0.030>]
        [0.60 rgb <0.26, 0.105, 0.040>]
        [0.85 rgb <0.13, 0.045, 0.016>]
        [1.00 rgb <0.22, 0.085, 0.030>]
      }
    }
    normal { bumps 0.03 scale <0.05, 1, 0.05> }
    finish { ambient 0 diffuse 0.75 specular 0.35 roughness 0.02 reflection 0.03 }
  }
}
#declare Ferrule = union {
  cylinder { <0, -1.2, 0>, <0, 0.2, 0>, 0.98 }
  torus { 0.96, 0.05 translate y * -1.2 }
  torus { 0.96, 0.05 translate y * 0.2 }
  texture { Plated_Steel }
}
#declare Handle = union {
  object { Handle_Shape }
  object { Ferrule }
  // the ferrule is at local y = 0..-1.2; turn so the handle runs to -x
  rotate z * 90
  translate <Leg_L - 2.6, 0, Clamp_Z>
}

#declare Saw = union {
  object { Frame_Bar texture { Worn_Steel } }
  object { Blade }
  object { Clamp(<Leg_L, 0.05, Clamp_Z>) }
  object { Clamp(<Leg_R, 0.05, Clamp_Z>) }
  object { Handle }
}

// The handle lifts the near end; the far end of the arch rests on the table.
#declare Tilt = degrees(atan2(Axis_Y - Bar_R * 0.42, Arch_Top - Clamp_Z));
object {
  Saw
  translate <0, 0, -Clamp_Z>
  rotate x * Tilt
  translate <0, Axis_Y, Clamp_Z>
}
