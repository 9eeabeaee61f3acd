// Fret-saw blades on a light wooden table: a loose spread of a dozen thin
// blades, most of them bright and a few black, and below them a clear
// plastic packet of more blades with a white paper label.
// The blades are drawn true to size: thirteen centimetres long, a little
// under two millimetres wide, with teeth along one edge at a little over
// two millimetres, a third of the blade's width deep. The picture is small
// (one pixel is about half a millimetre on the table), so each blade is
// three or four pixels wide and its teeth just show as a nicked edge, as
// in a small photograph.
#version 3.7;

#include "photo-a.inc"

// One bounce is enough for a flat table, and the many thin blades would
// otherwise cost a great many radiosity samples.
#declare Photo_Bounces = 1;
Photo_Settings(60, 0.8)

// ---------------------------------------------------------------- camera
// From the front and above, focused on the loose blades; the far end of
// the table softens.
#declare View_W = 16.6;
#declare View_H = View_W * 593 / 817;
#declare Cam_D = 85;
#declare Cam_Elev = 58;
#declare Target = <0, 0, 0>;
Photo_Camera(
  Target + Cam_D * <0, sin(radians(Cam_Elev)), -cos(radians(Cam_Elev))>,
  Target,
  2 * degrees(atan2(View_W / 2, Cam_D)),
  Target,
  0)

// Where a fraction of the picture's width or height (from the top) falls
// on the table.
#macro At_X(F) ((F - 0.5) * View_W) #end
#macro At_Z(F) ((0.5 - F) * View_H / sin(radians(Cam_Elev))) #end

// ---------------------------------------------------------------- light
// A soft box high at the back left, which the flat blades and the packet's
// film mirror in places, and a white card at the front right.
Photo_Room(<0.30, 0.30, 0.30>, <0.05, 0.05, 0.05>)
Photo_SoftBox(<-30, 55, 45>, <0, 0, 0>, 60, 40, rgb <1.0, 0.98, 0.95> * 1.2, 6, 3.0)
Photo_Card(<35, 15, -35>, <0, 1, 0>, 40, 25, 0.9)
// a lit wall high behind the set, which the packet's film mirrors
Photo_Reflector(<-14, 70, 36>, <0, 0, -4>, 34, 14, 2.5)
light_source { <20, 60, -80> color rgb 0.06 shadowless }

// ---------------------------------------------------------------- table
// A table top of plain-sawn planks, grain along x. Each plank was cut
// beside the heart of a tapering log, so its growth rings cross the face
// as long arches and straight lines of uneven spacing: each ring is light
// earlywood ending in a thin dark line of latewood. Light, Mid, Dark: the
// earlywood, transition and latewood colours; Ring: the mean ring width;
// Pith: how far to the side of the face the heart lay (z) and how deep
// under it (y); Taper: how fast the log narrows along x; Seed: which log.
#macro Plank_Texture(Light, Mid, Dark, Ring, Pith, Taper, Seed)
#local Pith_Z = Pith.u;
#local Pith_Y = Pith.v;
#local F_R = function(x, z) {
  sqrt(
    pow(z - Pith_Z
        + 1.4 * (f_noise3d(x * 0.04, Seed, z * 0.08) - 0.5)
        + 0.25 * (f_noise3d(x * 0.25, Seed + 3, z * 0.5) - 0.5), 2)
    + pow(Pith_Y + Taper * x, 2))
}
#local F_I = function(x, z) {
  ( F_R(x, z) + 2.2 * Ring * (f_noise3d(Seed * 1.7, 0.3, F_R(x, z) / (4 * Ring)) - 0.5) ) / Ring
  + 0.04 * f_noise3d(x * 2, Seed + 7, z * 12)
}
#local F_Phase = function(x, y, z) { F_I(x, z) - floor(F_I(x, z)) }
#local Top = finish { ambient 0 diffuse 0.8 }
texture {
  pigment {
    function { F_Phase(x, y, z) }
    color_map {
      [0.00 rgb Light * 1.04]
      [0.55 rgb Light * 0.98]
      [0.82 rgb Mid]
      [0.90 rgb Dark]
      [0.95 rgb Dark * 0.9]
      [1.00 rgb (Light + Mid) / 2]
    }
  }
  normal {
    average
    normal_map {
      [1 granite 0.05 scale <4, 0.05, 0.04>]
      [1 bumps 0.02 scale 2]
    }
  }
  finish { ambient 0 diffuse 0.8 specular 0.06 roughness 0.03 reflection { 0.0, 0.06 fresnel on } conserve_energy }
}
// good and poor years: whole rings a little lighter or darker
texture {
  pigment {
    function { f_noise3d(floor(F_I(x, z)) * 0.57, Seed, 0.2) }
    color_map {
      [0.25 rgbt <Light.x * 1.10, Light.y * 1.15, Light.z * 1.2, 0.55>]
      [0.50 rgbt <Light.x, Light.y, Light.z, 1>]
      [0.75 rgbt <Dark.x, Dark.y, Dark.z, 0.7>]
    }
  }
  finish { Top }
}
// fibres and open pores along the grain
texture {
  pigment {
    granite
    scale <3, 0.05, 0.03>
    translate Seed * 5
    color_map {
      [0.0 rgbt <Dark.x * 0.6, Dark.y * 0.6, Dark.z * 0.6, 1>]
      [0.65 rgbt <Dark.x * 0.6, Dark.y * 0.6, Dark.z * 0.6, 1>]
      [1.0 rgbt <Dark.x * 0.6, Dark.y * 0.6, Dark.z * 0.6, 0.5>]
    }
  }
  finish { Top }
}
// the colour drifts along the plank, as sap and heartwood do
texture {
  pigment {
    bozo
    scale <16, 1, 4>
    translate Seed * 11
    color_map {
      [0.0 rgbt <Dark.x, Dark.y, Dark.z, 0.85>]
      [0.5 rgbt <Dark.x, Dark.y, Dark.z, 1>]
      [1.0 rgbt <Light.x * 1.1, Light.y * 1.2, Light.z * 1.3, 0.88>]
    }
  }
  finish { Top }
}
#end

// Two planks meet in a fine joint across the far left corner; the far one
// is a shade paler and closer grown, from another log.
#declare Joint_Z = 6.3;
union {
  box {
    <-40, -2, -30>, <40, 0, Joint_Z - 0.035>
    Plank_Texture(<0.54, 0.32, 0.14>, <0.44, 0.24, 0.095>, <0.25, 0.12, 0.04>, 0.36, <-3.0, 7.0>, 0.07, 2)
  }
  box {
    <-40, -2, Joint_Z + 0.035>, <40, 0, 40>
    Plank_Texture(<0.53, 0.34, 0.17>, <0.43, 0.26, 0.11>, <0.24, 0.13, 0.05>, 0.24, <9.5, 2.5>, -0.06, 5)
  }
  // the dark bottom of the joint
  plane { y, -0.4 texture { pigment { rgb 0.02 } finish { ambient 0 diffuse 0.5 } } }
  rotate y * -17
}
Photo_Dust(31, 30, 4, -9, 9, -7, 8, <0.06, 0.04, 0.03>, <0.80, 0.78, 0.74>)

// ---------------------------------------------------------------- blades
#declare Blade_L = 13.0;
#declare Blade_W = 0.185;   // including the teeth
#declare Blade_T = 0.025;
#declare Tooth_P = 0.22;
#declare Tooth_D = 0.065;
#declare Plain_E = 0.5;     // the clamped ends carry no teeth

// A blade lying flat along +x, centred on the origin, its teeth on the +z
// edge, slightly raked.
#declare Teeth_N = floor((Blade_L - 2 * Plain_E) / Tooth_P);
#declare Teeth_X0 = (Blade_L - Teeth_N * Tooth_P) / 2;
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
    <Blade_L - Teeth_X0 - (I - 1) * Tooth_P - 0.6 * Tooth_P, Blade_W / 2 - Tooth_D>,
    <Blade_L - Teeth_X0 - I * Tooth_P, Blade_W / 2>,
  #end
  <0, Blade_W / 2>,
  <0, -Blade_W / 2>
  translate x * -Blade_L / 2
}

// Polished spring steel: it shows what it mirrors, so a blade is bright
// where it catches the soft box and grey where it mirrors the room. No
// blade lies quite flat: a slow waviness (Phase) moves the bright stretch
// along it.
#macro Bright_Tex(Tone, Phase)
texture {
  pigment { rgb <0.62, 0.63, 0.64> * Tone }
  normal {
    average
    normal_map {
      [3 bumps 0.35 scale <6, 10, 10> translate x * Phase * 9]
      [1 bumps 0.25 scale <0.3, 0.01, 0.01>]
    }
  }
  finish {
    ambient 0
    diffuse 0.35
    brilliance 2
    specular 0.3
    roughness 0.01
    metallic 0.8
    reflection { 0.35, 0.65 metallic 0.8 }
    conserve_energy
  }
}
#end
// Black-oxide blades: a dark, dull grey with a weak sheen.
#macro Black_Tex(Tone, Phase)
texture {
  pigment { rgb <0.045, 0.045, 0.048> * Tone }
  normal {
    average
    normal_map {
      [3 bumps 0.35 scale <6, 10, 10> translate x * Phase * 9]
      [1 bumps 0.25 scale <0.3, 0.01, 0.01>]
    }
  }
  finish {
    ambient 0
    diffuse 0.6
    specular 0.2
    roughness 0.02
    reflection { 0.06, 0.18 }
  }
}
#end

// Side: +1 teeth on the +z edge, -1 on the -z edge.
#macro Blade(Side, Dark, Tone, Phase)
object {
  Blade_Shape
  #if (Dark)
    Black_Tex(Tone, Phase)
  #else
    Bright_Tex(Tone, Phase)
  #end
  scale <1, 1, Side>
}
#end

// The loose blades, tipped out of a packet: they fan out from the lower
// left to the upper right, each at its own angle, their ends staggered,
// some crossing. Each row: x and z of the left end as fractions of the
// picture, angle in degrees (anticlockwise seen from above), black (1) or
// bright (0), teeth side. Later rows lie on top of earlier ones.
#declare Loose = array[12] {
  array[5] {0.040, 0.400, 15.5, 0,  1},
  array[5] {0.075, 0.455, 11.0, 0, -1},
  array[5] {0.030, 0.330, 21.5, 1,  1},
  array[5] {0.110, 0.420, 17.5, 0,  1},
  array[5] {0.060, 0.480,  7.5, 0,  1},
  array[5] {0.140, 0.370, 23.0, 0, -1},
  array[5] {0.020, 0.445, 13.0, 1, -1},
  array[5] {0.095, 0.300, 26.5, 0,  1},
  array[5] {0.165, 0.460, 19.5, 0,  1},
  array[5] {0.050, 0.365, 18.5, 0, -1},
  array[5] {0.125, 0.490,  4.5, 1,  1},
  array[5] {0.185, 0.405, 12.5, 0,  1}
}
#declare R = seed(7);
union {
  #for (I, 0, dimension_size(Loose, 1) - 1)
    #local B = Loose[I];
    object {
      Blade(B[4], B[3], 0.85 + 0.3 * rand(R), rand(R))
      rotate x * (rand(R) - 0.5) * 4      // blades are never quite flat
      rotate y * -B[2]
      // a small step per blade keeps the order at crossings without
      // lifting any blade visibly off the table
      translate <At_X(B[0]) + Blade_L / 2 * cos(radians(B[2])), 0.004 + I * Blade_T,
                 At_Z(B[1]) + Blade_L / 2 * sin(radians(B[2]))>
    }
  #end
}

// ---------------------------------------------------------------- packet
#declare Pack_L = 14.6;
#declare Pack_W = 3.2;
#declare Pack_T = 0.16;
#declare Seal_W = 0.40;

// The label: a white card printed with a red band carrying a round mark,
// a picture of the saw, lines of small print and a bar code. The print is too
// small to read at this size, as in any small photograph of a packet, and
// nothing on the label is a word.
#declare Label_L = 4.0;
#declare Label_W = 2.8;
#declare Ink = texture { pigment { rgb 0.015 } finish { ambient 0 diffuse 0.8 } }
#declare Grey_Ink = texture { pigment { rgb 0.10 } finish { ambient 0 diffuse 0.8 } }
#declare Band_Ink = texture { pigment { rgb <0.55, 0.025, 0.02> } finish { ambient 0 diffuse 0.8 } }
#declare Card = texture {
  pigment {
    bozo
    scale 0.8
    color_map { [0 rgb <0.80, 0.80, 0.77>] [1 rgb <0.86, 0.86, 0.83>] }
  }
  normal { granite 0.1 scale 0.05 }
  finish { ambient 0 diffuse 0.9 }
}
#declare Band_Z0 = Label_W - 0.85;
#declare Band_Z1 = Label_W - 0.18;
// small print: strings of letters picked at random, 1.3 mm high; at this
// picture's size a line of them is a grey, ragged stroke
#declare Glyphs = "abcdefghijklmnoprstuvwy";
#macro Print_Line(X, Z, Len, H, RS, Tex)
  #local S = "";
  #for (K, 1, Len)
    #if (rand(RS) < 0.18)
      #local S = concat(S, " ");
    #else
      #local S = concat(S, substr(Glyphs, 1 + floor(rand(RS) * strlen(Glyphs)), 1));
    #end
  #end
  text {
    ttf "cyrvetic.ttf" S 0.001, 0
    scale H
    rotate x * 90
    translate <X, 0.014, Z>
    texture { Tex }
  }
#end
#declare Label = union {
  box { <0, 0, 0>, <Label_L, 0.012, Label_W> texture { Card } }
  box { <0, 0.012, Band_Z0>, <Label_L, 0.013, Band_Z1> texture { Band_Ink } }
  // the maker's mark: a white disc with a red ring in it
  cylinder { <0.45, 0.013, (Band_Z0 + Band_Z1) / 2>, <0.45, 0.015, (Band_Z0 + Band_Z1) / 2>, 0.26 texture { Card } }
  torus { 0.14, 0.035 scale <1, 0.05, 1> translate <0.45, 0.015, (Band_Z0 + Band_Z1) / 2> texture { Band_Ink } }
  // a line of white print in the band, as small as the rest
  #declare RS = seed(41);
  Print_Line(0.85, (Band_Z0 + Band_Z1) / 2 - 0.06, 22, 0.16, RS, Card)
  // the picture of the tool: a fretsaw seen from the side, its frame an
  // upturned U, the blade across its open foot and the handle to the left,
  // printed solid black as such pictures are
  union {
    // the frame, a flattened round bar with rounded bends
    sphere_sweep {
      linear_spline 8,
      <0.98, 0, 0.50>, 0.06,
      <0.98, 0, 0.62>, 0.09,
      <0.98, 0, 1.45>, 0.10,
      <1.10, 0, 1.70>, 0.10,
      <1.35, 0, 1.78>, 0.10,
      <1.98, 0, 1.78>, 0.10,
      <2.23, 0, 1.70>, 0.10,
      <2.35, 0, 1.45>, 0.10
    }
    sphere_sweep {
      linear_spline 2,
      <2.35, 0, 1.45>, 0.10,
      <2.35, 0, 0.55>, 0.08
    }
    // the blade and the two clamps that hold it
    box { <0.98, -1, 0.42>, <2.35, 1, 0.58> }
    box { <0.86, -1, 0.40>, <1.08, 1, 0.64> }
    box { <2.25, -1, 0.40>, <2.47, 1, 0.64> }
    // the handle: a turned grip with a ferrule at the frame
    sphere_sweep {
      cubic_spline 6,
      <0.98, 0, 0.52>, 0.08,
      <0.86, 0, 0.52>, 0.10,
      <0.70, 0, 0.52>, 0.14,
      <0.46, 0, 0.52>, 0.17,
      <0.28, 0, 0.52>, 0.14,
      <0.17, 0, 0.52>, 0.10
    }
    scale <1, 0.001, 1>
    translate y * 0.0135
    texture { Ink }
  }
  // small print beside and under the picture
  Print_Line(2.85, 1.52, 9, 0.13, RS, Grey_Ink)
  Print_Line(2.85, 1.30, 8, 0.13, RS, Grey_Ink)
  Print_Line(2.85, 1.08, 9, 0.13, RS, Grey_Ink)
  Print_Line(0.30, 0.14, 18, 0.13, RS, Grey_Ink)
  // bar code
  #declare RB = seed(5);
  #declare X = 2.90;
  #while (X < 3.75)
    #declare Wd = (rand(RB) < 0.5 ? 0.025 : 0.06);
    box { <X, 0.012, 0.14>, <X + Wd, 0.014, 0.80> texture { Ink } }
    #declare X = X + Wd + (rand(RB) < 0.6 ? 0.03 : 0.07);
  #end
}

// Clear film: almost invisible where it lies flat, it shows itself by the
// soft box mirrored in its slight creases and by its milky folded rims.
#declare Film = texture {
  pigment { rgbt <1, 1, 1, 0.96> }
  normal {
    average
    normal_map {
      [2 wrinkles 0.6 scale <2.0, 1, 0.9>]
      [1 bumps 0.15 scale 0.3]
    }
  }
  finish {
    ambient 0
    diffuse 0.5
    specular 0.6
    roughness 0.003
    reflection 0.14
  }
}

#declare Packet = union {
  // the blades inside, all of one kind, bundled side by side
  union {
    #for (I, 0, 13)
      object {
        Blade(1, 0, 0.9 + 0.2 * rand(R), rand(R))
        rotate y * (rand(R) - 0.5) * 1.2
        translate <0.2 + (rand(R) - 0.5) * 0.25, 0.015 + Blade_T * mod(I, 3), -1.05 + I * 0.16 + (rand(R) - 0.5) * 0.04>
      }
    #end
  }
  // the label, slipped in on top of the blades at the left end
  object { Label translate <-Pack_L / 2 + Seal_W + 0.12, 0.09, -Label_W / 2 - 0.05> }
  // the sleeve's upper film
  box {
    <-Pack_L / 2, Pack_T, -Pack_W / 2>, <Pack_L / 2, Pack_T + 0.003, Pack_W / 2>
    texture { Film }
    interior { ior 1.4 }
  }
  // long folded edges: milky rims catching the light
  #for (S, -1, 1, 2)
    cylinder {
      <-Pack_L / 2 + 0.02, Pack_T / 2, S * (Pack_W / 2 - Pack_T / 2)>,
      < Pack_L / 2 - 0.02, Pack_T / 2, S * (Pack_W / 2 - Pack_T / 2)>, Pack_T / 2
      texture {
        pigment { rgbt <0.95, 0.96, 0.97, 0.55> }
        normal { bumps 0.3 scale <0.8, 0.05, 0.05> }
        finish { ambient 0 diffuse 0.6 specular 0.7 roughness 0.004 reflection { 0.05, 0.3 fresnel on } }
      }
      interior { ior 1.4 }
    }
  #end
  // heat-sealed ends: milky bands with pressed ribs
  #for (S, -1, 1, 2)
    box {
      <S * (Pack_L / 2 - Seal_W), 0.0, -Pack_W / 2 + 0.03>, <S * (Pack_L / 2 - 0.02), 0.03, Pack_W / 2 - 0.03>
      texture {
        pigment {
          gradient x
          scale 0.09
          color_map { [0 rgbt <0.93, 0.93, 0.93, 0.65>] [1 rgbt <0.97, 0.97, 0.97, 0.45>] }
        }
        finish { ambient 0 diffuse 0.5 specular 0.4 roughness 0.01 }
      }
    }
  #end
}

object {
  Packet
  rotate y * 2.5
  translate <At_X(0.51), 0, At_Z(0.74)>
}
