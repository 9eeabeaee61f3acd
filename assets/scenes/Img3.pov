// Fret-saw blades on a light wooden table: a loose spread of thin blades,
// some bright and some blued, and below them a clear plastic
// packet of more blades with a printed paper label.
// This picture is only 300 pixels wide and is blown up about 2.7 times in
// the game, so everything that has to be seen is sized in whole pixels
// (one pixel is about 0.057 cm on the table): a blade is six and a half
// pixels wide, its teeth a coarse row along one edge, over two pixels deep
// at a pitch of four and a half, with dark gaps between them, and nothing
// that matters is finer than a pixel, which would only turn into blur.
// Real fret-saw teeth are far finer; drawn true they blur into a plain
// strip, and a blade without teeth is not a saw.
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
// One fairly small key from the upper left: its shadows stay crisp, and a
// darker room keeps the contrast up, so that bright steel stands out from
// the light wood instead of melting into it.
Tools_Sky(<0.30, 0.30, 0.31>, <0.05, 0.05, 0.055>)
Tools_Key(<-45, 70, 40>, rgb 1.0, 6, 4)
light_source { <30, 40, -60> color rgb 0.08 shadowless }
Tools_SoftBox(<-30, 60, 30>, 40, 22, 1.6)
Tools_Flag(<0, 30, -70>, 120, 40)

// ---------------------------------------------------------------- table
// A light, plain-sawn board. Its latewood lines are drawn dark enough to
// stay crisp when the picture is blown up, which keeps the whole picture
// from looking soft; being brown and wavy they are never taken for the
// straight grey blades. The board is a shade deeper than bare pine so that
// bright blades keep a clear edge against it.
object {
  Tools_Board(<0.53, 0.32, 0.14>, <0.46, 0.27, 0.105>, <0.34, 0.19, 0.065>, 0.55, <-3, 0, 1.3>)
  rotate y * -14
}

// ---------------------------------------------------------------- blades
#declare Blade_L = 12.6;
#declare Blade_W = 0.37;    // including the teeth
#declare Blade_T = 0.025;
#declare Tooth_P = 0.26;    // pitch: four and a half pixels
#declare Tooth_D = 0.145;   // depth: well over two pixels
#declare Back_F = 0.07 / Blade_W;          // the ground back edge
#declare Root_F = 1 - Tooth_D / Blade_W;   // where the teeth begin
#declare Plain_E = 0.9;     // untoothed clamping length at each end

// Polished spring steel: a light grey body and a strong, tight highlight,
// so that the blade reads as metal and not as a grey strip of paper.
#declare Bright_Finish = finish {
  ambient 0
  diffuse 0.7
  brilliance 1.3
  specular 0.9
  roughness 0.006
  metallic 0.6
  reflection { 0.12, 0.35 metallic 0.8 }
}
// Hardened and blued blades: a deep blue-grey steel, not black. Like the
// bright ones they mirror a broad band of the window, here tinted blue, and
// their teeth show as a lighter, thinner row, so that a blued blade reads
// as thin as a bright one instead of as a dark bar.
#macro Blued_Tex(Tone, Phase)
texture {
  pigment {
    gradient x
    color_map {
      [0.00 rgb <0.038, 0.050, 0.100> * Tone]
      [0.40 rgb <0.150, 0.195, 0.340> * Tone]
      [0.55 rgb <0.150, 0.195, 0.340> * Tone]
      [1.00 rgb <0.038, 0.050, 0.100> * Tone]
    }
    scale 14
    translate x * Phase
  }
  finish {
    ambient 0
    diffuse 0.7
    brilliance 1.3
    specular 0.7
    roughness 0.006
    metallic 0.7
    reflection { 0.10, 0.30 metallic 0.8 }
  }
}
texture {
  pigment {
    gradient z
    color_map {
      [0.00 rgbt <0.02, 0.025, 0.04, 0.0>]
      [Back_F rgbt <0.02, 0.025, 0.04, 0.0>]
      [Back_F + 0.04 rgbt <0.30, 0.30, 0.31, 1.0>]
      [Root_F - 0.04 rgbt <0.30, 0.30, 0.31, 1.0>]
      [Root_F rgbt <0.22, 0.26, 0.36, 0.35>]
      [1.00 rgbt <0.22, 0.26, 0.36, 0.35>]
    }
    scale Blade_W
    translate z * -Blade_W / 2
  }
  finish { ambient 0 diffuse 0.7 specular 0.5 roughness 0.01 }
}
#end

// A blade lying flat along +x, centred on the origin: a strip with a square
// clamping end at each side and a regular row of slightly raked teeth
// along its +z edge in between.
#declare Teeth_N = floor((Blade_L - 2 * Plain_E) / Tooth_P);
#declare Teeth_X0 = (Blade_L - Teeth_N * Tooth_P) / 2;   // centres the row
#declare Blade_Shape = prism {
  linear_sweep
  linear_spline
  0, Blade_T,
  2 * Teeth_N + 6,
  <0, -Blade_W / 2>,
  <Blade_L, -Blade_W / 2>,
  <Blade_L, Blade_W / 2>,
  <Blade_L - Teeth_X0, Blade_W / 2>,
  #for (I, 1, Teeth_N)
    <Blade_L - Teeth_X0 - (I - 1) * Tooth_P - 0.65 * Tooth_P, Blade_W / 2 - Tooth_D>,
    <Blade_L - Teeth_X0 - I * Tooth_P, Blade_W / 2>,
  #end
  <0, Blade_W / 2>,
  <0, -Blade_W / 2>
  translate x * -Blade_L / 2
}

// Polished steel mirrors the room: a broad bright band where a blade
// catches the window and duller ends. The band sits a little differently
// on each blade (Phase), as the blades never lie quite alike. Seen this
// small, the blade also needs its outline: the ground back edge shows as a
// one-pixel dark line and the teeth as a grey row, so that the blade keeps
// a clean edge on the light wood.
#macro Bright_Tex(Tone, Phase)
texture {
  pigment {
    gradient x
    color_map {
      [0.00 rgb <0.66, 0.675, 0.70> * Tone * 0.62]
      [0.40 rgb <0.66, 0.675, 0.70> * Tone * 1.30]
      [0.55 rgb <0.66, 0.675, 0.70> * Tone * 1.30]
      [1.00 rgb <0.66, 0.675, 0.70> * Tone * 0.62]
    }
    scale 14
    translate x * Phase
  }
  finish { Bright_Finish }
}
texture {
  pigment {
    gradient z
    color_map {
      [0.00 rgbt <0.10, 0.10, 0.11, 0.0>]
      [Back_F rgbt <0.10, 0.10, 0.11, 0.0>]
      [Back_F + 0.04 rgbt <0.30, 0.30, 0.31, 1.0>]
      [Root_F - 0.04 rgbt <0.30, 0.30, 0.31, 1.0>]
      [Root_F rgbt <0.20, 0.20, 0.21, 0.25>]
      [1.00 rgbt <0.20, 0.20, 0.21, 0.25>]
    }
    scale Blade_W
    translate z * -Blade_W / 2
  }
  finish { Bright_Finish }
}
#end

// A blade with its texture. Side: +1 teeth on the +z edge, -1 on the -z
// edge; Dark: blued; Tone, Phase: see Bright_Tex.
// Between the teeth the light wood shows through, and bright steel teeth
// on light wood vanish at this size, so the gullets are filled dark, as if
// in shadow: then every blade, bright or blued, carries a crisp row of
// alternating light and dark along its edge, which is what says "saw".
#macro Blade(Side, Dark, Tone, Phase)
union {
  object {
    Blade_Shape
    #if (Dark)
      Blued_Tex(Tone, Phase)
    #else
      Bright_Tex(Tone, Phase)
    #end
  }
  // the gullets' dark fill, hidden under the blade except between teeth
  box {
    <-Blade_L / 2 + Teeth_X0, 0.002, Blade_W / 2 - Tooth_D - 0.01>,
    <Blade_L / 2 - Teeth_X0, Blade_T - 0.002, Blade_W / 2 - 0.002>
    pigment { rgb 0.03 } finish { ambient 0 diffuse 0.6 }
  }
  scale <1, 1, Side>
}
#end

// The loose blades, tipped out of a packet: they run from the lower left
// to the upper right, each at its own angle and with its ends staggered.
// Ten blades this wide cannot all lie apart in half a picture this small,
// so they fall into two loose sheaves, one steeper than the other.
// Blades that do not cross keep a strip of wood between them; where they
// touch, or lie across each other at a shallow angle, two blades merge
// into one thick bar. So the few crossings are
// steep (7 to 10 degrees), lie more than a centimetre from any end, and
// never put a blued blade across another blued one: every blade can be
// followed from end to end. Each row: x and z of the left end, angle in
// degrees (anticlockwise seen from above), blued (1) or bright (0), teeth
// side, brightness. Later rows lie on top of earlier ones.
#declare Loose = array[10] {
  array[6] {-7.98, 1.47, 14.0, 0,  1, 1.00},
  array[6] {-4.47, 1.75, 15.4, 1, -1, 0.95},
  array[6] {-7.24, 0.57, 14.8, 0,  1, 1.05},
  array[6] {-4.80, 3.29, 5.8, 0,  1, 0.90},
  array[6] {-5.85, 0.29, 15.8, 1, -1, 1.00},
  array[6] {-4.52, 0.22, 7.0, 0,  1, 1.10},
  array[6] {-7.99, 2.03, 14.7, 0,  1, 1.00},
  array[6] {-7.43, 3.39, 7.6, 1, -1, 0.95},
  array[6] {-4.54, -0.15, 6.3, 1,  1, 1.05},
  array[6] {-8.00, 0.99, 5.4, 0, -1, 1.00}
}
#declare R = seed(7);
union {
  #for (I, 0, dimension_size(Loose, 1) - 1)
    #local B = Loose[I];
    object {
      Blade(B[4], B[3], B[5], (rand(R) - 0.5) * 6)
      rotate x * (rand(R) - 0.5) * 6      // blades are never quite flat
      rotate y * -B[2]
      // a small step per blade keeps the order at crossings without
      // lifting any blade visibly off the table
      translate <B[0] + Blade_L / 2 * cos(radians(B[2])), 0.004 + I * 0.004,
                 B[1] + Blade_L / 2 * sin(radians(B[2]))>
    }
  #end
}

// ---------------------------------------------------------------- packet
#declare Pack_L = 14.4;
#declare Pack_W = 4.0;
#declare Pack_T = 0.20;
#declare Seal_W = 0.45;

#declare Film_Finish = finish {
  ambient 0
  diffuse 0.8
  specular 0.9
  roughness 0.002
  reflection { 0.02, 0.25 fresnel on }
  conserve_energy
}

// Printed paper label. At this size print only reads as print when it has
// the rhythm of print: a bold red band with a maker's mark and a knocked-out
// name as a bar, the size in large figures, a drawn blade, then lines of
// small type broken into words of uneven length, and a bar code.
// None of it spells anything; only the size can be read.
#declare Label_L = 3.9;
#declare Label_W = 3.4;
#declare Ink = texture { pigment { rgb 0.025 } finish { ambient 0 diffuse 0.8 } }
#declare Grey_Ink = texture { pigment { rgb 0.09 } finish { ambient 0 diffuse 0.8 } }
#declare Band_Ink = texture { pigment { rgb <0.60, 0.020, 0.015> } finish { ambient 0 diffuse 0.8 } }
#declare Paper_White = texture { pigment { rgb <0.86, 0.86, 0.83> } finish { ambient 0 diffuse 0.9 } }
#declare Pict_N = 11;
#declare Pict_P = 0.27;
// The maker's name, knocked out of the band as one white bar: letters of
// any kind on a reading game's picture would be read, or tried.
#declare Glyph_C = 0.068;
#declare Band_Z0 = Label_W - 1.10;
#declare Band_Z1 = Label_W - 0.25;
#declare Label = union {
  box { <0, 0, 0>, <Label_L, 0.012, Label_W> texture { Paper_White } }
  // the band across the top of the label
  box { <0, 0.012, Band_Z0>, <Label_L, 0.014, Band_Z1> texture { Band_Ink } }
  // the maker's mark: a white ring
  difference {
    cylinder { <0.45, 0.014, (Band_Z0 + Band_Z1) / 2>, <0.45, 0.016, (Band_Z0 + Band_Z1) / 2>, 0.27 }
    cylinder { <0.45, 0.013, (Band_Z0 + Band_Z1) / 2>, <0.45, 0.017, (Band_Z0 + Band_Z1) / 2>, 0.12 }
    texture { Paper_White }
  }
  // the name
  box {
    <0, 0.014, -5 * Glyph_C>, <19 * Glyph_C, 0.016, 0>
    texture { Paper_White }
    translate <0.88, 0, (Band_Z0 + Band_Z1) / 2 + 2.5 * Glyph_C>
  }
  // the size, the one thing printed large
  text {
    ttf "cyrvetic.ttf" "2/0" 0.002, 0
    scale 0.64
    rotate x * 90
    translate <2.45, 0.016, Band_Z0 + 0.17>
    texture { Paper_White }
  }
  // the pictogram: a blade drawn large, its teeth along the lower edge
  prism {
    linear_sweep
    linear_spline
    0.012, 0.015,
    2 * Pict_N + 5,
    <0.35, 1.95>,
    <3.55, 1.95>,
    <3.55, 1.60>,
    #for (I, 0, Pict_N - 1)
      <3.55 - 0.25 - I * Pict_P, 1.60>,
      <3.55 - 0.25 - I * Pict_P - 0.75 * Pict_P, 1.42>,
    #end
    <0.35, 1.60>,
    <0.35, 1.95>
    texture { Ink }
  }
  // small print: four lines of words of uneven length, the last lines
  // shortened by the bar code
  #declare RW = seed(23);
  #declare Line_End = array[4] {3.55, 3.30, 2.20, 1.60}
  #for (Ln, 0, 3)
    #declare X = 0.35;
    #while (X < Line_End[Ln] - 0.15)
      #declare Wd = min(0.08 + 0.42 * rand(RW), Line_End[Ln] - X);
      box {
        <X, 0.012, 1.07 - Ln * 0.25>, <X + Wd, 0.014, 1.07 - Ln * 0.25 + 0.095>
        texture { Grey_Ink }
      }
      #declare X = X + Wd + 0.075;
    #end
  #end
  // bar code
  #declare RB = seed(5);
  #declare X = 2.45;
  #while (X < 3.55)
    #declare Wd = (rand(RB) < 0.5 ? 0.06 : 0.12);
    box { <X, 0.012, 0.18>, <X + Wd, 0.014, 0.72> texture { Ink } }
    #declare X = X + Wd + (rand(RB) < 0.6 ? 0.06 : 0.12);
  #end
}

#declare Packet = union {
  // the blades inside: all of one length, lying side by side and well
  // clear of the sealed ends
  union {
    #for (I, 0, 9)
      object {
        Blade((mod(I, 4) = 2 ? 1 : -1), (mod(I, 3) = 1), 0.85 + 0.3 * rand(R), (rand(R) - 0.5) * 6)
        rotate y * (rand(R) - 0.5) * 0.8
        translate <0.15 + (rand(R) - 0.5) * 0.3, 0.02 + Blade_T * mod(I, 2), -1.50 + I * 0.333 + (rand(R) - 0.5) * 0.04>
      }
    #end
  }
  // the label, slipped in on top of the blades at the left end
  object { Label translate <-Pack_L / 2 + Seal_W + 0.15, 0.10, -Label_W / 2> }
  // the clear sleeve: a thin upper film that only shows itself by a faint
  // haze, brighter towards the window, and its folded rims; no glints that
  // could smear across the blades at this size
  box {
    <-Pack_L / 2, Pack_T, -Pack_W / 2>, <Pack_L / 2, Pack_T + 0.003, Pack_W / 2>
    texture {
      pigment {
        gradient x
        color_map {
          [0.00 rgbt <1, 1, 1, 0.975>]
          [1.00 rgbt <1, 1, 1, 0.995>]
        }
        scale Pack_L
        translate x * -Pack_L / 2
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
        pigment { rgbt <0.96, 0.97, 0.99, 0.50> }
        finish { ambient 0 diffuse 0.6 specular 0.8 roughness 0.004 reflection 0.1 }
      }
    }
  #end
  // heat-sealed ends: milky bands with a pressed rib every two pixels
  #for (S, -1, 1, 2)
    box {
      <S * (Pack_L / 2 - Seal_W), 0.0, -Pack_W / 2 + 0.03>, <S * (Pack_L / 2 - 0.02), 0.03, Pack_W / 2 - 0.03>
      texture {
        pigment {
          gradient x
          scale 0.11
          color_map { [0 rgbt <0.95, 0.95, 0.95, 0.60>] [1 rgbt <0.98, 0.98, 0.98, 0.35>] }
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
