// Fret-saw blades on a light wooden table: a loose fan of thin blades,
// some bright and some blued almost black, and below them a clear plastic
// packet of more blades with a white paper label.
// This picture is only 300 pixels wide and is blown up about three times
// in the game. What tells a saw blade from a plain strip is the row of
// teeth, so blades and teeth are drawn several times coarser than real
// ones: each tooth is a few pixels here and still a clear notch when
// stretched.
#version 3.7;

#include "tools-a.inc"

Tools_Settings(100, 0.5)

#declare View_W = 17;
#declare View_H = View_W * 197 / 300;

// ---------------------------------------------------------------- camera
camera {
  perspective
  location <0, 80, -8>
  look_at <0, 0.2, 0>
  right x * image_width / image_height
  angle 2 * degrees(atan2(View_W / 2, 80.4))
}

// ---------------------------------------------------------------- light
// A fairly dark room and one soft key from the upper left: the blades
// throw a thin shadow to the lower right, which outlines their teeth.
Tools_Sky(<0.34, 0.34, 0.35>, <0.06, 0.06, 0.065>)
Tools_Key(<-45, 70, 40>, rgb 0.95, 16, 5)
light_source { <30, 40, -60> color rgb 0.10 shadowless }
Tools_SoftBox(<-30, 60, 30>, 40, 22, 1.6)
Tools_Flag(<0, 30, -70>, 120, 40)

// ---------------------------------------------------------------- table
// A light, plain-sawn board whose grain runs across the blades, so that
// no grain line can be taken for a blade.
object {
  Tools_Board(<0.56, 0.34, 0.16>, <0.50, 0.30, 0.135>, <0.43, 0.25, 0.10>, 0.55, <-3, 0, 1.3>)
  rotate y * -14
}

// ---------------------------------------------------------------- blades
#declare Blade_L = 12.6;
#declare Blade_W = 0.28;    // including the teeth
#declare Blade_T = 0.025;
#declare Tooth_P = 0.20;    // pitch
#declare Tooth_D = 0.095;   // depth
#declare Plain_E = 1.0;     // untoothed clamping length at each end

#declare Bright_Blade = texture {
  pigment { rgb <0.62, 0.635, 0.66> }
  finish {
    ambient 0
    diffuse 0.6
    brilliance 1.5
    specular 0.7
    roughness 0.01
    metallic 0.7
    reflection { 0.15, 0.40 metallic 0.8 }
  }
}
// Hardened and blued blades look nearly black with a faint blue sheen.
#declare Dark_Blade = texture {
  pigment { rgb <0.022, 0.026, 0.040> }
  finish {
    ambient 0
    diffuse 0.5
    specular 0.45
    roughness 0.01
    reflection { 0.05, 0.20 }
  }
}

// A blade lying flat along +x from its end at the origin: a strip with a
// square clamping end at each side and raked teeth along its +z edge
// in between, pointing towards the origin.
#declare Teeth_N = floor((Blade_L - 2 * Plain_E) / Tooth_P);
#declare Blade_Shape = prism {
  linear_sweep
  linear_spline
  0, Blade_T,
  2 * Teeth_N + 6,
  <0, -Blade_W / 2>,
  <Blade_L, -Blade_W / 2>,
  <Blade_L, Blade_W / 2>,
  <Blade_L - Plain_E, Blade_W / 2>,
  #for (I, 1, Teeth_N)
    <Blade_L - Plain_E - (I - 1) * Tooth_P - 0.7 * Tooth_P, Blade_W / 2 - Tooth_D>,
    <Blade_L - Plain_E - I * Tooth_P, Blade_W / 2>,
  #end
  <0, Blade_W / 2>,
  <0, -Blade_W / 2>
}

// Side: +1 teeth on the +z edge, -1 on the -z edge.
#macro Blade(Side)
object { Blade_Shape scale <1, 1, Side> }
#end

// Bright blades differ a little in polish from one to the next. They are
// textured where they lie, so that all of them mirror the same broad
// window light across the fan, as polished steel does in a photograph.
#macro Bright(Tone)
texture {
  Bright_Blade
  pigment {
    gradient x
    color_map {
      [0.00 rgb <0.62, 0.635, 0.66> * Tone * 0.80]
      [0.45 rgb <0.62, 0.635, 0.66> * Tone * 1.15]
      [0.60 rgb <0.62, 0.635, 0.66> * Tone * 1.15]
      [1.00 rgb <0.62, 0.635, 0.66> * Tone * 0.80]
    }
    scale 16
    rotate y * 60
    translate x * -9
  }
}
#end

// The loose fan, spread from the lower left. The blades were tipped out
// of a packet, so their near ends are not quite together.
#declare Fan_Pivot = <-View_W / 2 + 0.07 * View_W, 0, View_H / 2 - 0.51 * View_H>;
#declare R = seed(11);
#declare Fan_N = 12;
union {
  #for (I, 0, Fan_N - 1)
    #declare A = 3.5 + I * 18 / (Fan_N - 1) + (rand(R) - 0.5) * 1.2;
    object {
      Blade((rand(R) < 0.8 ? -1 : 1))
      translate <I * 0.12 + (rand(R) - 0.5) * 0.5, 0, 0>
      rotate x * (rand(R) - 0.5) * 8      // blades are never quite flat
      rotate z * (0.3 + rand(R) * 0.6)     // far end resting on its neighbours
      rotate y * -A
      translate <0, 0.02 + I * Blade_T * 1.2, (rand(R) - 0.5) * 0.2>
      #if (mod(I * 5, 3) = 1)
        texture { Dark_Blade }
      #else
        Bright(0.8 + 0.35 * rand(R))
      #end
    }
  #end
  translate Fan_Pivot
}

// ---------------------------------------------------------------- packet
#declare Pack_L = 14.8;
#declare Pack_W = 4.0;
#declare Pack_T = 0.20;

#declare Film_Finish = finish {
  ambient 0
  diffuse 0.8
  specular 0.9
  roughness 0.002
  reflection { 0.03, 0.3 fresnel on }
  conserve_energy
}

#declare Packet = union {
  // the blades inside, laid side by side and shifted a little
  union {
    #for (I, 0, 11)
      object {
        Blade((mod(I, 4) = 2 ? 1 : -1))
        translate <-Blade_L / 2 + (rand(R) - 0.5) * 0.7, 0, 0>
        rotate y * (rand(R) - 0.5) * 2.5
        translate <0.55, 0.02 + Blade_T * mod(I, 2), -1.55 + I * 0.29 + (rand(R) - 0.5) * 0.08>
        #if (mod(I, 3) = 1)
          texture { Dark_Blade }
        #else
          Bright(0.8 + 0.35 * rand(R))
        #end
      }
    #end
  }
  // paper label slipped in on top of the blades at the left end, with a
  // printed band and a few lines of small print
  union {
    box {
      <0, 0, 0>, <3.9, 0.012, Pack_W - 0.5>
      texture {
        pigment { rgb <0.80, 0.80, 0.77> }
        normal { granite 0.04 scale 0.2 }
        finish { ambient 0 diffuse 0.9 }
      }
    }
    box {
      <0.25, 0.012, Pack_W - 1.25>, <3.65, 0.014, Pack_W - 0.8>
      texture { pigment { rgb <0.45, 0.035, 0.03> } finish { ambient 0 diffuse 0.8 } }
    }
    #for (L, 0, 3)
      box {
        <0.35, 0.012, 0.45 + L * 0.52>, <(L = 1 ? 2.6 : 3.5), 0.014, 0.45 + L * 0.52 + 0.16>
        texture { pigment { rgb 0.06 } finish { ambient 0 diffuse 0.8 } }
      }
    #end
    translate <-Pack_L / 2 + 0.45, 0.10, -Pack_W / 2 + 0.25>
  }
  // the clear sleeve: a thin upper film that only shows itself by a faint
  // haze, a few straight glints where it is creased, and its folded rims
  box {
    <-Pack_L / 2, Pack_T, -Pack_W / 2>, <Pack_L / 2, Pack_T + 0.003, Pack_W / 2>
    texture {
      pigment {
        gradient x
        triangle_wave
        turbulence 0.08
        color_map {
          [0.00 rgbt <1, 1, 1, 0.955>]
          [0.86 rgbt <1, 1, 1, 0.955>]
          [0.95 rgbt <1, 1, 1, 0.60>]
          [1.00 rgbt <1, 1, 1, 0.78>]
        }
        scale 6.2
        rotate y * 36
        translate x * 2.0
      }
      finish { Film_Finish }
    }
    interior { ior 1.3 }
  }
  // long folded edges: milky, rounded rims catching the light
  #for (S, -1, 1, 2)
    cylinder {
      <-Pack_L / 2 + 0.02, Pack_T / 2, S * (Pack_W / 2 - Pack_T / 2)>,
      < Pack_L / 2 - 0.02, Pack_T / 2, S * (Pack_W / 2 - Pack_T / 2)>, Pack_T / 2
      texture {
        pigment { rgbt <0.96, 0.97, 0.99, 0.55> }
        finish { ambient 0 diffuse 0.6 specular 0.8 roughness 0.004 reflection 0.1 }
      }
    }
  #end
  // heat-sealed ends: ribbed, slightly milky bands
  #for (S, -1, 1, 2)
    box {
      <S * (Pack_L / 2 - 0.55), 0.0, -Pack_W / 2 + 0.03>, <S * (Pack_L / 2 - 0.02), 0.03, Pack_W / 2 - 0.03>
      texture {
        pigment {
          gradient x
          scale 0.12
          color_map { [0 rgbt <0.95, 0.95, 0.95, 0.65>] [1 rgbt <0.98, 0.98, 0.98, 0.35>] }
        }
        finish { ambient 0 diffuse 0.5 specular 0.5 roughness 0.01 }
      }
    }
  #end
}

object {
  Packet
  rotate y * 2
  translate <0.2, 0, View_H / 2 - 0.745 * View_H>
}
