// Fret-saw blades on a light wooden table: a loose fan of thin blades,
// some bright and some blackened, and below them a clear plastic packet
// of more blades with a blank white paper label.
// This picture is small and is blown up about three times in the game,
// so the blades are drawn a touch wider than real ones to stay visible.
#version 3.7;

#include "tools-a.inc"

Tools_Settings(100, 0.5)

#declare View_W = 20;
#declare View_H = View_W * 197 / 300;

// ---------------------------------------------------------------- camera
camera {
  perspective
  location <0, 80, -10>
  look_at <0, 0.2, 0>
  right x * image_width / image_height
  angle 2 * degrees(atan2(View_W / 2, 80.6))
}

// ---------------------------------------------------------------- light
Tools_Sky(<0.50, 0.50, 0.50>, <0.12, 0.12, 0.12>)
Tools_Key(<-40, 80, 45>, rgb 0.80, 34, 5)
light_source { <30, 40, -60> color rgb 0.12 shadowless }
Tools_SoftBox(<-25, 65, 12>, 50, 30, 3.0)
Tools_Flag(<0, 25, -70>, 120, 40)


// ---------------------------------------------------------------- table
// A light, plain-sawn board.
Tools_Board(<0.60, 0.38, 0.18>, <0.52, 0.31, 0.135>, <0.40, 0.22, 0.085>, 0.5, <-2, 0, 0.8>)

// ---------------------------------------------------------------- blades
#declare Blade_L = 13.0;
#declare Blade_W = 0.16;
#declare Blade_T = 0.03;

#declare Bright_Blade = texture {
  pigment { rgb <0.62, 0.63, 0.65> }
  finish { Tools_Steel_Finish }
}
// Hardened and blued blades look nearly black with a faint sheen.
#declare Dark_Blade = texture {
  pigment { rgb <0.035, 0.037, 0.045> }
  finish {
    ambient 0
    diffuse 0.5
    specular 0.5
    roughness 0.01
    reflection { 0.06, 0.25 }
  }
}

// A blade lying flat along +x from its end at the origin.
#macro Blade(Tex)
box {
  <0, 0, -Blade_W / 2>, <Blade_L, Blade_T, Blade_W / 2>
  texture { Tex }
}
#end

// The loose fan, spread from a common corner at the lower left.
#declare Fan_Pivot = <-View_W / 2 + 0.085 * View_W, 0, View_H / 2 - 0.50 * View_H>;
#declare R = seed(7);
#declare Fan_N = 12;
union {
  #declare I = 0;
  #while (I < Fan_N)
    #declare A = 7 + I * 20 / (Fan_N - 1) + (rand(R) - 0.5) * 1.5;
    object {
      #if (mod(I * 7, 3) = 1)
        Blade(Dark_Blade)
      #else
        Blade(Bright_Blade)
      #end
      translate <(rand(R) - 0.5) * 0.8, 0, 0>
      rotate x * (rand(R) - 0.5) * 10     // blades are never quite flat
      rotate z * (0.4 + rand(R) * 1.4)     // far end resting on its neighbours
      rotate y * -A
      translate <0, I * Blade_T * 0.6, (rand(R) - 0.5) * 0.4>
    }
    #declare I = I + 1;
  #end
  translate Fan_Pivot
}

// ---------------------------------------------------------------- packet
#declare Pack_L = 15.5;
#declare Pack_W = 4.4;
#declare Pack_T = 0.28;

#declare Packet = union {
  // the blades inside, roughly bundled
  union {
    #declare I = 0;
    #while (I < 14)
      object {
        #if (mod(I, 4) = 1)
          Blade(Dark_Blade)
        #else
          Blade(Bright_Blade)
        #end
        translate <-Blade_L / 2 + (rand(R) - 0.5) * 0.6, 0, 0>
        rotate y * (rand(R) - 0.5) * 3
        translate <0.9, 0.02 + Blade_T * (I / 2), -1.1 + I * 0.17 + (rand(R) - 0.5) * 0.15>
      }
      #declare I = I + 1;
    #end
  }
  // blank paper label slipped in on top of the blades
  box {
    <-Pack_L / 2 + 0.35, 0.20, -Pack_W / 2 + 0.35>, <-Pack_L / 2 + 4.6, 0.215, Pack_W / 2 - 0.35>
    texture {
      pigment { rgb <0.86, 0.86, 0.84> }
      normal { granite 0.05 scale 0.2 }
      finish { ambient 0 diffuse 0.9 }
    }
  }
  // the clear plastic sleeve: only its upper film matters from above.
  // It shows itself by faint crinkled highlights and a milky folded rim.
  box {
    <-Pack_L / 2, Pack_T, -Pack_W / 2>, <Pack_L / 2, Pack_T + 0.004, Pack_W / 2>
    texture {
      // Real crinkled film throws soft white glints; a light source could
      // not place them without also blinding the blades underneath, so
      // they are painted into the film itself.
      pigment {
        wrinkles
        turbulence 0.3
        scale <2.6, 1, 0.7>
        rotate y * 8
        color_map {
          [0.00 rgbf <0.98, 0.99, 1.0, 0.96>]
          [0.55 rgbf <0.98, 0.99, 1.0, 0.94>]
          [0.72 rgbf <1, 1, 1, 0.62>]
          [0.80 rgbf <1, 1, 1, 0.45>]
          [1.00 rgbf <1, 1, 1, 0.70>]
        }
      }
      normal { wrinkles 0.25 scale <2.2, 1, 1.1> }
      finish {
        ambient 0
        diffuse 0.55
        specular 0.8
        roughness 0.004
        reflection { 0.02, 0.25 fresnel on }
        conserve_energy
      }
    }
    interior { ior 1.3 }
  }
  #for (S, -1, 1, 2)
    cylinder {
      <-Pack_L / 2 + 0.02, Pack_T / 2, S * (Pack_W / 2 - Pack_T / 2)>,
      < Pack_L / 2 - 0.02, Pack_T / 2, S * (Pack_W / 2 - Pack_T / 2)>, Pack_T / 2
      texture {
        pigment { rgbf <0.95, 0.96, 0.98, 0.80> }
        finish { ambient 0 diffuse 0.25 specular 0.7 roughness 0.006 reflection 0.08 }
      }
    }
  #end
  // heat-sealed end seams show as slightly milky bands
  #for (S, -1, 1, 2)
    box {
      <S * (Pack_L / 2 - 0.45), 0.0, -Pack_W / 2 + 0.05>, <S * (Pack_L / 2 - 0.05), 0.03, Pack_W / 2 - 0.05>
      texture {
        pigment {
        gradient x
        scale 0.06
        color_map { [0 rgbf <0.93, 0.93, 0.93, 0.80>] [1 rgbf <0.97, 0.97, 0.97, 0.62>] }
      }
        finish { ambient 0 diffuse 0.3 specular 0.5 roughness 0.01 }
      }
    }
  #end
}

object {
  Packet
  rotate y * 3
  translate <0.3, 0, View_H / 2 - 0.76 * View_H>
}
