// Combination pliers, closed, lying on red-orange paper: steel head with the
// jaws pointing left, dark green plastic grips reaching to the right.
// Units are millimetres; the pivot rivet is the origin while modelling, x runs
// from the jaws toward the handles, y is up and z across the tool.
//
// The game only shows the upper ~450 of the 547 rows, so the pliers sit a
// little above the picture's centre and the bottom strip is empty paper.
//
// What tells combination pliers from long-nose pliers at a glance is the head:
// short and broad, made of two forged halves that cross at the rivet, with
// three working zones one behind the other along the closed jaws. Seen from
// the flat side they read by what the eye knows from real pliers: a narrow
// gap between the jaws, saw-edged where the nose's serrations end at it, a
// small toothed lens where the pipe grip is, the two ground bevels of the
// side cutter, and the round edge of the upper half's boss standing a little
// proud of the lower half round a peened rivet.

#version 3.7;
#include "photo-c.inc"
#include "transforms.inc"
#include "functions.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Photo_Radiosity(60)
}

// ---- studio ----------------------------------------------------------------
// Seen from the front and above, a little off square; the finish lets
// the far paper go soft.
#declare Camera_At = <0, 360, -250>;
Photo_Camera(Camera_At, <0, 0, 7>, 800 / 547, 28)

// The room round the set: the orange paper sweeps up behind the table and
// throws its colour on the walls, so low down the room is a dark warm
// brown; higher up the grey ceiling.
sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.24, 0.085, 0.035>]
      [0.18 color rgb <0.15, 0.07, 0.04>]
      [0.45 color rgb 0.09]
      [0.70 color rgb 0.16]
      [1.00 color rgb 0.30]
    }
  }
}

// Long overhead softbox behind the pliers: the flat top of the head and the
// grips mirror it. Close to the set, so the paper is brighter behind the tool
// and falls off toward the camera and the corners.
Photo_Softbox(<-70, 330, 280>, <-20, 0, 20>, 340, 120, 0.42, 4)
// Key light from the upper left: a small box, so the shadow falls one way,
// down and to the right, with a firm edge near the tool.
Photo_Softbox(<-240, 260, 150>, <0, 0, 0>, 62, 62, 0.80, 5)
// Bounce card on the right and in front: fills the shadow side of the grips
// and the near wall of the head.
Photo_Bounce_Card(<230, 90, -200>, <0, 10, 0>, 300, 180, 0.10)
// A low white strip behind the set, just above the paper, off to the left
// beside the key: only the far edge of the nose, where it turns toward
// it, mirrors it as a short bright line; further back the edges see the
// dark room. It only shows in the steel: it adds nothing to the light on
// the set.
box {
  <-260, 30, 300>, <-115, 60, 302>
  pigment { rgb 1 }
  finish { ambient 0 diffuse 0 emission 1.6 }
  no_shadow
  no_image
  no_radiosity
}
// The room behind the photographer: a tall window with its frame and
// glazing bars, and a curtain drawn across most of it. Only the near edge
// of the jaws, toward the nose, sweeps through the open part, so it mirrors
// a broken bright shape there; behind it the edges see curtain and dark
// wall. It shows only in reflections.
box {
  <-520, 40, -720>, <280, 560, -719>
  pigment {
    function {
      // glazing bars: one upright, two across
      (0.5 + 0.5 * min(1, max(-1, (abs(x + 110) - 9) / 3)))
      * (0.5 + 0.5 * min(1, max(-1, (abs(y - 230) - 7) / 3)))
      * (0.5 + 0.5 * min(1, max(-1, (abs(y - 390) - 7) / 3)))
      // the frame
      * min(1, max(0, (x + 420) / 6)) * min(1, max(0, (200 - x) / 6))
      * min(1, max(0, (y - 90) / 6)) * min(1, max(0, (520 - y) / 6))
      // the curtain, hanging in folds over the right of it
      * (1 - 0.93 * min(1, max(0, (x + 170 + 25 * sin(y * 0.05)) / 40)))
      // the sky brighter high up
      * (0.75 + 0.25 * (y - 90) / 430)
    }
    color_map { [0 color rgb 0] [1 color rgb <0.92, 0.97, 1.05>] }
  }
  finish { ambient 0 diffuse 0 emission 1.5 }
  no_shadow
  no_image
  no_radiosity
}

// The paper sweeps up behind the set into the dark room. The far edges of
// the head, rounding over toward it, mirror it as a dull orange that melts
// into the paper beside them instead of a dark line; lit by the overhead
// box, it is brightest low down and dims as it rises. It shows only in
// reflections.
box {
  <-460, 0, 340>, <460, 420, 341>
  pigment {
    function { exp(-y / 260) * (0.7 + 0.3 * exp(-pow((x + 60) / 220, 2))) }
    color_map { [0 color rgb 0] [1 color rgb <0.78, 0.11, 0.024>] }
  }
  finish { ambient 0 diffuse 0 emission 1.0 }
  no_shadow
  no_image
  no_radiosity
}

// Black flags under the overhead box leave only a strip of it for the
// grips' sheen and the steel's rounded edges to catch, so they show dark
// either side of it rather than an even grey. The flags' edges are out of
// focus in the mirror, so the strip's edges are soft.
box {
  <-320, 318, -60>, <340, 319, 420>
  texture {
    pigment {
      gradient z
      color_map {
        [0.000 color rgb 0.015]
        [0.298 color rgb 0.015]
        [0.318 color rgbt 1]
        [0.334 color rgbt 1]
        [0.356 color rgb 0.015]
        [1.000 color rgb 0.015]
      }
      scale 1000
      translate z * -100
    }
    finish { ambient 0 diffuse 0.2 }
  }
  no_shadow
  no_image
}

// A large diffusing sheet under the flags, lit unevenly: the ground faces of
// the head mirror it as a soft broad sheen that is brightest over the jaws
// and fades toward the nose, the joint and the far edge.
box {
  <-340, 316, 120>, <140, 317, 360>
  pigment {
    function {
      exp(-pow((x + 95) / 45, 2)) * exp(-pow((z - 228) / 30, 2))
    }
    color_map { [0 color rgb 0] [1 color rgb 1] }
  }
  finish { ambient 0 diffuse 0 emission 4.0 }
  no_shadow
  no_image
  no_radiosity
}

// A long diffused strip light over the grips, below the flags: the satin
// covers show it as a broad soft sheen along the top of each grip. Its
// ends and edges fall off softly, and it is a little brighter toward the
// head.
box {
  <-30, 300, 170>, <320, 301, 286>
  pigment {
    function {
      exp(-pow((z - 228) / 26, 2))
      * min(1, max(0, (x + 30) / 40)) * min(1, max(0, (320 - x) / 120))
      * (1 - 0.3 * (x + 30) / 350)
    }
    color_map { [0 color rgb 0] [1 color rgb 1] }
  }
  finish { ambient 0 diffuse 0 emission 2.4 }
  no_shadow
  no_image
  no_radiosity
}

#declare Paper_Col = srgb <0.93, 0.33, 0.12>;
Photo_Paper(Paper_Col, 61)
// Dust only here and there: a few grains in a loose drift near the grips, a
// couple of lint fibres at the far left, and one or two stray bits.
Photo_Dust(62, 5, 95, 150, -70, -35,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 1.3)
Photo_Dust(64, 3, -190, -120, 60, 120,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 0.9)
Photo_Dust(65, 2, -200, 200, -120, 200,
           srgb <0.97, 0.80, 0.70>, srgb <0.35, 0.10, 0.05>, 1.8)

// ---- materials -------------------------------------------------------------
// The flat faces are ground, then polished along the tool. The fine
// lengthwise lines spread every reflection across the tool, so the softbox
// shows as a soft broad band rather than a sharp mirror image, and the
// lines themselves vary a little in brightness, as belt marks do.
#declare N_Ground_Lines = normal {
  average
  normal_map {
    [3 bumps 0.002 scale <2.5, 1, 0.04>]
    [2 bumps 0.004 scale <14, 1, 0.25>]
    [1 wrinkles 0.01 scale 3]
  }
}
#declare P_Ground_Lines = pigment {
  bozo
  color_map {
    [0.0 color rgb <0.540, 0.550, 0.570>]
    [0.5 color rgb <0.556, 0.566, 0.586>]
    [1.0 color rgb <0.548, 0.558, 0.578>]
  }
  scale <40, 1, 0.35>
}
// Each pass of the belt leaves a lane a millimetre or so wide along the
// tool, cut a little deeper or shallower than its neighbours: lanes of
// brighter and duller polish, and across them a few coarser scores the
// polish did not take out, so the sheen streaks along the face.
#declare N_Belt_Lanes = normal {
  average
  normal_map {
    [2 N_Ground_Lines]
    [1 bumps 0.012 scale <9, 1, 0.5>]
  }
}
#macro Belt_Lanes(P, Sc, Rot, Dif, Refl)
  // one finish throughout: the lanes differ only in how much of what they
  // mirror they give back
  texture {
    pigment {
      pigment_pattern {
        bozo
        turbulence <0.1, 0, 0.25>
        scale <60, 1, 1.3> scale Sc rotate y * Rot
      }
      pigment_map {
        [0.00 P color_map { [0 color rgb <0.40, 0.41, 0.43>] [1 color rgb <0.45, 0.46, 0.48>] }]
        [0.38 P color_map { [0 color rgb <0.42, 0.43, 0.45>] [1 color rgb <0.47, 0.48, 0.50>] }]
        [0.58 P]
        [1.00 P]
      }
    }
    normal  { N_Belt_Lanes scale Sc rotate y * Rot }
    finish  {
      ambient 0 diffuse Dif brilliance 2.5 specular 0.45 roughness 0.012 metallic 1
      reflection { Refl, Refl * 1.33 metallic }
    }
  }
#end
#declare T_Face_Clean = Belt_Lanes(P_Ground_Lines, <1, 1, 1>, 0, 0.12, 0.45)
// Grease left by a thumb: the polish goes dull and milky.
#declare T_Face_Smudged = texture {
  pigment { color rgb <0.58, 0.59, 0.60> }
  normal  { bumps 0.08 scale 0.6 }
  finish  {
    ambient 0 diffuse 0.30 brilliance 1.5 specular 0.30 roughness 0.04 metallic 0.6
    reflection { 0.15, 0.22 metallic }
  }
}
#declare F_Print_Jaw = Photo_Fingerprint(-27, 5.0, 5.0, 3.8, 20, 3)
// The grinding was done by hand on a belt, a pass at a time: in patches
// the lines run coarser and a few degrees off, and there the polish that
// followed did not quite take them out, so the face is a little darker
// and less of a mirror.
#declare T_Face_Regrind = texture {
  pigment {
    bozo
    color_map { [0 color rgb <0.35, 0.36, 0.38>] [1 color rgb <0.44, 0.45, 0.47>] }
    scale <30, 1, 0.5>
    rotate y * 9
  }
  normal {
    average
    normal_map {
      [2 bumps 0.02 scale <5, 1, 0.1>]
      [1 bumps 0.025 scale <18, 1, 0.5>]
    }
    rotate y * 9
  }
  finish {
    ambient 0 diffuse 0.20 brilliance 2 specular 0.35 roughness 0.025 metallic 1
    reflection { 0.18, 0.28 metallic }
  }
}
#macro Uneven_Grind(T_Clean, Off)
  texture {
    bozo
    turbulence 0.5
    texture_map { [0.00 T_Clean] [0.46 T_Clean] [0.60 T_Face_Regrind] [1.00 T_Face_Regrind] }
    scale <16, 1, 7>
    translate Off
  }
#end
// Behind the boss, where the arms run into the covers, the grinder was not
// taken so far: the dark skin of the forge is left there, ragged at its
// edge where the belt stopped.
#declare T_Forge_Skin = texture {
  pigment {
    granite
    color_map { [0 color rgb <0.17, 0.17, 0.175>] [1 color rgb <0.27, 0.27, 0.275>] }
    scale 2
  }
  normal  { granite 0.12 scale 0.7 }
  finish  {
    ambient 0 diffuse 0.30 brilliance 1.4 specular 0.25 roughness 0.04 metallic 0.8
    reflection { 0.10, 0.18 metallic }
  }
}
#declare F_Forge_Left = function(x, z) {
  min(1, max(0, (x - 14.2 + 2.4 * (f_noise3d(z * 0.5, 0, x * 0.2) - 0.5)) / 1.6))
}
#macro With_Forge_Skin(T_Clean)
  texture {
    function { F_Forge_Left(x, z) }
    texture_map { [0 T_Clean] [1 T_Forge_Skin] }
  }
#end
#declare T_Face_Ground = Uneven_Grind(T_Face_Clean, <3, 0, 11>)
// The nose does the work: years of gripping have dulled and darkened the
// last few millimetres with grime and fine scratches running every way,
// more on one jaw than the other and ragged where it gives out.
#declare T_Tip_Worn = texture {
  pigment {
    granite
    color_map { [0 color rgb <0.23, 0.225, 0.22>] [1 color rgb <0.36, 0.36, 0.365>] }
    scale 1.6
  }
  normal {
    average
    normal_map {
      [1 bumps 0.05 scale <2.5, 1, 0.35> rotate y * 30]
      [1 bumps 0.05 scale <2.5, 1, 0.35> rotate y * -55]
      [1 granite 0.04 scale 0.8]
    }
  }
  finish {
    ambient 0 diffuse 0.30 brilliance 1.5 specular 0.25 roughness 0.04 metallic 0.8
    reflection { 0.14, 0.22 metallic }
  }
}
#macro With_Tip_Wear(T_Clean)
  texture {
    function {
      min(1, max(0, (-36.5 - x + 4 * (f_noise3d(x * 0.35, y * 0.5, z * 0.35) - 0.5)
                     + 0.8 * sin(z * 0.3)) / 1.5))
    }
    texture_map { [0 T_Clean] [1 T_Tip_Worn] }
  }
#end
#declare T_Face_Printed = texture {
  pigment_pattern { function { F_Print_Jaw(x, y, z) } }
  texture_map { [0 T_Face_Ground] [0.9 T_Face_Smudged] }
}
#declare T_Face = With_Forge_Skin(With_Tip_Wear(T_Face_Printed))
// The sides are left as forged, then tumbled and buffed: fine-pitted and
// darker than the faces, but bright enough to mirror the paper beside them
// as a dull orange glow.
#declare T_Flank = texture {
  pigment {
    granite
    color_map { [0 color rgb <0.34, 0.345, 0.355>] [1 color rgb <0.42, 0.425, 0.435>] }
    scale 1.5
  }
  // and across them the faint marks of the wheel that took off the flash
  normal  {
    average
    normal_map {
      [3 granite 0.07 scale 0.8]
      [2 bumps 0.035 scale <0.14, 6, 0.14>]
      [1 bumps 0.03 scale <0.4, 9, 0.4> rotate x * 8]
    }
  }
  finish  {
    ambient 0 diffuse 0.22 brilliance 1.5 specular 0.3 roughness 0.035 metallic 0.9
    reflection { 0.22, 0.36 metallic }
  }
}
// The arms under the covers, the same forging.
#declare T_Forged = T_Flank
// Broken edges where the halves meet: a narrow strip ground bright.
#declare T_Edge = texture {
  pigment { color rgb <0.72, 0.73, 0.75> }
  normal  { bumps 0.10 scale <0.3, 0.3, 0.3> }
  finish  {
    ambient 0 diffuse 0.45 brilliance 1.5 specular 0.6 roughness 0.02 metallic 0.8
    reflection { 0.20, 0.35 metallic }
  }
}
// The edges are only broken, on a small radius, and were run along the
// belt with the faces: a narrow strip of streaked polish that mostly sees
// the paper and the dark room, and only lights up where it turns toward
// the key or a window.
#declare T_Roll_Clean = texture {
  pigment { color rgb <0.62, 0.63, 0.65> }
  normal  { bumps 0.006 scale <6, 0.5, 0.5> }
  finish  {
    ambient 0 diffuse 0.10 brilliance 2.5 specular 0.5 roughness 0.012 metallic 1
    reflection { 0.52, 0.66 metallic }
  }
}
#declare T_Roll = With_Tip_Wear(T_Roll_Clean)
// The other half was ground on another day: its lines run a few degrees
// off, and it was polished a little less, so its sheen is softer and a
// shade warmer.
#declare P_Ground_Lines_B = pigment { P_Ground_Lines rotate y * 4 scale <0.8, 1, 1.3> }
#declare T_Face_B0 = Belt_Lanes(P_Ground_Lines_B, <0.8, 1, 1.4>, 4, 0.16, 0.36)
#declare T_Face_B1 = Uneven_Grind(T_Face_B0, <-21, 0, 4>)
#declare T_Face_B = With_Forge_Skin(With_Tip_Wear(T_Face_B1))
// The head by the way each part of its surface faces: the ground faces on
// top, the polished roll of the edges, the forged flanks below it.
#declare T_Head = texture {
  slope { y }
  texture_map {
    [0.00 T_Flank]
    [0.60 T_Flank]
    [0.72 T_Roll]
    [0.955 T_Roll]
    [0.985 T_Face]
    [1.00 T_Face]
  }
}
// It is only ever laid on a cut, whose surface may face either way, so it
// reads the slope both ways round.
#declare T_Head_B = texture {
  slope { y }
  texture_map {
    [0.000 T_Face_B]
    [0.015 T_Face_B]
    [0.045 T_Roll]
    [0.28 T_Roll]
    [0.40 T_Flank]
    [0.60 T_Flank]
    [0.72 T_Roll]
    [0.955 T_Roll]
    [0.985 T_Face_B]
    [1.00 T_Face_B]
  }
}
// The cutter bevels are ground on a wheel across the edge and never
// polished: a pale satin grey, scored across by the wheel, that shows
// bright beside the polished faces whichever way the light falls.
#declare T_Bevel = texture {
  pigment { color rgb <0.74, 0.745, 0.76> }
  normal  { bumps 0.06 scale <0.06, 1, 2.5> }
  finish  {
    ambient 0 diffuse 0.80 brilliance 1.0 specular 0.45 roughness 0.05 metallic 0.6
    reflection { 0.10, 0.18 metallic }
  }
}
// The milled serrations and the pipe grip's walls: dark, matt steel.
#declare T_Teeth = texture {
  pigment { color rgb <0.30, 0.31, 0.33> }
  normal  { bumps 0.10 scale 0.3 }
  finish  {
    ambient 0 diffuse 0.45 brilliance 1.2 specular 0.25 roughness 0.05 metallic 0.7
    reflection { 0.05, 0.15 metallic }
  }
}
// The serrations are milled, then the whole nose was polished: the ridges'
// flanks are bright steel, so each one shows lit or shaded by its slope.
#declare T_Serr = texture {
  pigment { color rgb <0.58, 0.59, 0.61> }
  normal  { bumps 0.02 scale 0.2 }
  finish  {
    ambient 0 diffuse 0.55 brilliance 1.4 specular 0.65 roughness 0.015 metallic 0.8
    reflection { 0.18, 0.32 metallic }
  }
}
// Down in the gaps little light gets in.
#declare T_Slit = texture {
  pigment { color rgb 0.06 }
  finish { ambient 0 diffuse 0.5 specular 0.2 roughness 0.05 }
}
// The face of the step between the halves, and the hollow at its foot:
// the grinder never reached in there.
#declare T_Step = texture {
  pigment { color rgb 0.16 }
  finish  { ambient 0 diffuse 0.4 specular 0.2 roughness 0.05 metallic 0.7
            reflection { 0.03, 0.08 metallic } }
}
// Dipped covers: PVC that cured with a satin skin, not a gloss: the lights
// show on it as broad soft sheens, never as a mirrored line. The dip is
// never quite even: a slow waviness, a fine grain in the skin, and the
// colour a touch deeper where it ran thick. The two were dipped from
// different batches, so their greens differ a touch. Near the head, where
// oily fingers hold the tool, grime has worked into the skin.
// Wear: the centre of a patch on the top of the grip where the palm has
// rubbed the skin a little dull and pale, and how long it is.
#macro Grip_Texture(Col, Off, Wear, Wear_L)
  #local P_Clean = pigment {
    bozo
    color_map { [0 color Col * 0.92] [1 color Col * 1.05] }
    scale <25, 8, 8>
    translate Off
  }
  #local P_Dirty = pigment {
    granite
    color_map { [0 color Col * 0.62 + <0.012, 0.008, 0.0>] [1 color Col * 0.80 + <0.010, 0.006, 0>] }
    scale 3
    translate Off
  }
  #local Ox = Off.x;
  #local P = pigment {
    function { min(1, max(0, (x - 30) / 22 + 0.35 * (f_noise3d(x * 0.3, y * 0.3, z * 0.3 + Ox) - 0.5))) }
    pigment_map { [0 P_Dirty] [0.55 P_Clean] [1 P_Clean] }
  }
  // the skin of the dip: slow waves along the grip and a fine tooth that
  // breaks up the sheen
  #local N = normal {
    average
    normal_map {
      [2 bumps 0.03 scale <16, 5, 5>]
      [1 wrinkles 0.02 scale <9, 3, 3>]
      [2 bumps 0.05 scale 0.3]
      [1 granite 0.04 scale 1.5]
    }
    translate Off
  }
  #local T_Skin = texture {
    pigment { P }
    normal { N }
    finish { ambient 0 diffuse 0.62 brilliance 1.1 specular 0.30 roughness 0.035
             reflection { 0.02, 0.085 falloff 2.2 } }
  }
  // rubbed: the skin worn duller by hands, a hair paler
  #local T_Rubbed = texture {
    pigment { color Col * 1.10 + 0.008 }
    normal { average normal_map { [2 N] [1 bumps 0.08 scale <1.5, 0.3, 0.3>] } }
    finish { ambient 0 diffuse 0.68 specular 0.14 roughness 0.08
             reflection { 0.008, 0.04 falloff 2.2 } }
  }
  #local Wx = Wear.x;
  #local Wz = Wear.z;
  texture {
    function {
      min(1, max(0, 1 - pow((x - Wx) / Wear_L, 2) - pow((z - Wz) / 3.2, 2))
             * 1.8 * (0.35 + 0.65 * f_noise3d(x * 0.12 + Wz, 0, z * 0.3)))
    }
    texture_map {
      [0.00 T_Skin]
      [0.25 T_Skin]
      [1.00 T_Rubbed]
    }
  }
#end
#declare T_Grip_A = Grip_Texture(srgb <0.055, 0.29, 0.13>, <13, 0, 7>, <88, 0, 11.5>, 16)
#declare T_Grip_B = Grip_Texture(srgb <0.05, 0.275, 0.135>, <-40, 3, 21>, <68, 0, -10>, 11)

// ---- geometry --------------------------------------------------------------
// Resting on the flared grip ends and the nose (the grips are thicker than
// the head, so the head tips down to the paper), centred on the
// picture, and not laid perfectly square, as by hand.
#declare Place = transform {
  rotate z * 0.47
  translate y * -1.24
  translate x * -50
  rotate y * -2
}

#declare Mid_Y    = 6.6;     // mid-plane of the joint above the table
#declare Head_T   = 10;      // thickness of the steel at the joint
#declare Base_Y   = Mid_Y - Head_T / 2;
#declare Top_Y    = Mid_Y + Head_T / 2;
#declare Tip_X    = -44;
#declare Head_End = 24;
#declare Lap_R    = 9.6;     // radius of the upper half's boss round the rivet
#declare Lap_Drop = 0.85;    // how far the lower half's face lies below the upper

// In front of the joint the faces are ground on a long, gentle curve, so
// the jaws thin toward the nose and reflections run smoothly over the
// head; behind the boss the arms round down the same way toward the
// handles. The underside lies flat on the paper.
#declare Taper_X = -12.9;
#declare Jaw_R   = pow(Taper_X - Tip_X, 2) / (2 * 1.7);
#declare Back_X  = 13.4;
#declare Back_R  = 60;
#macro Head_Top(X)
  (X < Taper_X ? Top_Y - pow(Taper_X - X, 2) / (2 * Jaw_R)
               : (X > Back_X ? Top_Y - pow(X - Back_X, 2) / (2 * Back_R) : Top_Y))
#end
#macro Head_Slope(X)
  (X < Taper_X ? (Taper_X - X) / Jaw_R : (X > Back_X ? -(X - Back_X) / Back_R : 0))
#end
// A cut modelled flat, with the face at y = 0 round X0, laid onto the
// curved face there.
#macro On_Face(X0)
  transform {
    matrix <1, Head_Slope(X0), 0,  0, 1, 0,  0, 0, 1,
            0, Head_Top(X0) - Head_Slope(X0) * X0, 0>
  }
#end

// Half width of the forging seen from above: the jaws taper almost straight
// from the round boss of the joint to a blunt nose; behind the boss the arms
// draw in toward the handles.
#declare Plan_N = 13;
#declare Plan_X = array[Plan_N] { -44, -43.4, -40, -32, -24, -16, -8, 0, 6, 12, 16, 20, 24 }
#declare Plan_W = array[Plan_N] { 4.3, 4.95, 5.55, 6.8, 8.2, 9.8, 11.35, 12.0, 11.5, 10.1, 9.4, 9.5, 9.7 }
#macro Head_U(X) ((X - Tip_X) / (Head_End - Tip_X)) #end
// The forging's section is a rounded block, symmetric about its mid-plane
// as the die left it: the faces crown gently across and turn into the
// flanks on a small radius, the edges broken but not rounded off.
// The underside is shaved flat by a hair where it rests on the paper.
#declare Head_Ex = 7.0;
#declare Head_K  = 1.04;
#macro Head_Half(X) ((Head_Top(X) - Base_Y) / 2 * Head_K) #end
#macro Head_Loft_At(D)
  Rounded_Loft(
    spline { natural_spline
      #for (I, 0, Plan_N - 1)
        Head_U(Plan_X[I]), <Plan_X[I], Head_Top(Plan_X[I]) - D - Head_Half(Plan_X[I]), 0>,
      #end
    },
    spline { natural_spline
      #for (I, 0, Plan_N - 1)
        Head_U(Plan_X[I]), <Head_Half(Plan_X[I]), Plan_W[I]>,
      #end
    },
    y, Head_Ex, 320, 96)
#end
#declare Head_Loft = Head_Loft_At(0)

#declare Head_Solid = intersection {
  object { Head_Loft texture { T_Head } }
  plane { -y, -Base_Y texture { T_Flank } }
}

// Lap joint: the upper half (far jaw, near arm) runs over the joint at full
// height; the lower half (near jaw, far arm) lies half a millimetre deeper,
// so the round edge of the upper half's boss stands as a real step between
// them. The boss is a good deal narrower than the head, so its edge shows
// on the face as an arc round the rivet on either side: from the end of the
// jaws' gap round the near side of the rivet, and from the arms' gap round
// the far side, each then turning out to its flank where the other half's
// arm flares from the boss.
// Where the arc turns out to the flank the wall is the arm's forged edge,
// the same dull linished grey as the step's.
#declare T_Lap_Wall_Out = texture {
  pigment { granite color_map { [0 color rgb <0.30, 0.30, 0.31>] [1 color rgb <0.42, 0.42, 0.43>] } scale 0.8 }
  finish  { ambient 0 diffuse 0.55 brilliance 1.3 specular 0.3 roughness 0.04 metallic 0.8
            reflection { 0.06, 0.14 metallic } }
}
#declare Lap_Turn = 42;      // how far past the side of the rivet each arc runs
#declare Lower_Quarter = intersection {
  plane { z, 0 }
  plane { <cos(radians(Lap_Turn)), 0, sin(radians(Lap_Turn))>, 0 texture { T_Lap_Wall_Out } }
  box { <-80, -1, -40>, <80, 40, 40> }
}
#declare Lower_Half = union {
  object { Lower_Quarter }
  object { Lower_Quarter rotate y * 180 }
}
// Next to the step the lower half lies in the upper half's shade: its
// face darkens toward the foot of the step over a millimetre or so.
#declare T_Shaded = texture {
  pigment { color rgb <0.30, 0.305, 0.315> }
  finish  { ambient 0 diffuse 0.2 brilliance 2 specular 0.2 roughness 0.03 metallic 1
            reflection { 0.12, 0.2 metallic } }
}
// Only the face lies in that shade: where the lower half rolls over into
// its flank the light reaches it again, so the step reads as an edge on the
// face and not as a crack running down the side.
#declare T_Lower_Face = texture {
  function {
    min(1, max(0, (Lap_R + 2.4 - sqrt(x * x + z * z)) / 2.4))
    * min(1, max(0, (y - (Top_Y - Lap_Drop - 1.3)) / 0.7))
  }
  texture_map {
    [0.0 T_Head_B]
    [1.0 T_Shaded]
  }
}
// The step's wall is the boss's forged edge, left as it came from the die
// and only linished: a dull, mottled grey that the key light, low from the
// left, reaches on the near side, so it shows as a narrow band of its own
// between the bright arris above and the dark joint below. Lower down,
// where the halves' rounded edges meet, it is hardly a step at all and
// shows the same polished roll as the edges round it.
#declare T_Lap_Step = texture {
  pigment {
    granite
    color_map { [0 color rgb <0.30, 0.30, 0.31>] [1 color rgb <0.42, 0.42, 0.43>] }
    scale 0.8
  }
  normal  { bumps 0.12 scale <0.5, 0.12, 0.5> }
  finish  {
    ambient 0 diffuse 0.55 brilliance 1.3 specular 0.3 roughness 0.04 metallic 0.8
    reflection { 0.06, 0.14 metallic }
  }
}
#declare T_Lap_Wall = texture {
  function { min(1, max(0, (y - (Top_Y - Lap_Drop - 1.6)) / 0.8)) }
  texture_map { [0 T_Roll] [1 T_Lap_Step] }
}
// The boss's top edge was broken with a file: a narrow bright facet.
#declare T_Arris = texture {
  pigment { color rgb <0.80, 0.81, 0.83> }
  normal  { bumps 0.08 scale <0.2, 0.2, 0.2> }
  finish {
    ambient 0 diffuse 0.55 brilliance 1.5 specular 0.8 roughness 0.015 metallic 0.8
    reflection { 0.25, 0.40 metallic }
  }
}
#declare Lap_Cut = intersection {
  object { Lower_Half texture { T_Teeth } }
  cylinder { <0, -2, 0>, <0, 40, 0>, Lap_R inverse texture { T_Lap_Wall } }
  object { Head_Loft_At(Lap_Drop) inverse texture { T_Lower_Face } }
}
// The step's upper edge is broken by a narrow chamfer, which catches the
// light as a fine bright arc.
#declare Lap_Chamfer_W = 0.42;
#declare Lap_Chamfer = intersection {
  object { Lower_Half }
  cylinder { <0, -2, 0>, <0, 40, 0>, Lap_R + 0.01 }
  cone { <0, Top_Y - Lap_Chamfer_W - 20, 0>, Lap_R + 20,
         <0, Top_Y + 1, 0>, Lap_R - Lap_Chamfer_W - 1 inverse }
  texture { T_Arris }
}
// The lower half does not quite meet the step: a dark gap at its foot,
// where the boss's edge crosses the lower half. The halves were not
// machined round the same centre, so the gap opens from a hair near the
// jaws to half a millimetre toward the near flank.
#declare Lap_Gap = intersection {
  object { Lower_Half }
  cylinder { <0, Top_Y - Lap_Drop - 0.7, 0>, <0, 40, 0>, Lap_R + 0.42 translate <0.16, 0, -0.22> }
  cylinder { <0, -2, 0>, <0, 40, 0>, Lap_R - 0.01 inverse }
  texture { T_Slit }
}

// Round the boss the halves lie one on the other, each half the thickness:
// on the flank their meeting shows as a fine dark seam at mid-height.
#declare Lap_Seam = intersection {
  box { <-30, Mid_Y - 0.09, -30>, <30, Mid_Y + 0.09, 30> }
  cylinder { <0, -2, 0>, <0, 40, 0>, 12.5 }
  texture { T_Slit }
}

// The jaws, closed. They meet along a narrow gap from the nose to the joint.
// At the nose the flat grip: fine cross serrations on both jaws, whose ends
// show as a little saw edge along the gap; the top edges of the jaws are
// broken along the gap, so the serrations show in the chamfers.
#declare Grip_X1 = -32.0;    // end of the flat grip
#declare Pipe_X  = -26.4;    // centre of the pipe grip
#declare Pipe_L  = 9.8;      // its length
#declare Pipe_H  = 2.9;      // its half width
#declare Cut_X   = -17.4;    // centre of the side cutter
#declare Cut_E   = 1.3;      // half length of the straight cutting edge
#declare Cut_D   = 0.7;      // depth of the bevels at the edge
#declare Cut_W   = 1.8;      // width of each bevel on the face
#declare Cut_End = 2.9;      // how far the bevels run out past the edge
#declare Jaw_C   = 0.22;     // the chamfer along the gap

// The height of the upper half's face along the tool, for textures that
// follow it down the jaws.
#declare F_Head_Top = function(x) {
  select(x - Taper_X, Top_Y - pow(Taper_X - x, 2) / (2 * Jaw_R),
         select(x - Back_X, Top_Y, Top_Y - pow(x - Back_X, 2) / (2 * Back_R)))
}
// The gap's far wall is the upper jaw's side, standing above the lower
// jaw's face: milled grey where the light still reaches it near the top,
// darkening down into the gap, with the upper jaw's broken arris as a hair
// of brighter steel along its top.
#declare T_Jaw_Wall = texture {
  function { min(1, max(0, (F_Head_Top(x) - y) / 1.6)) }
  texture_map {
    [0.00 T_Edge]
    [0.06 T_Edge]
    [0.10 T_Teeth]
    [0.45 T_Step]
    [0.75 T_Slit]
    [1.00 T_Slit]
  }
}
// The jaws were fitted by hand, and never close quite evenly: the gap
// opens and pinches a little along its length.
#declare Jaw_Gap = prism {
  linear_sweep linear_spline -30, 30, 2 * 24 + 1,
  #local S = seed(667);
  #for (I, 0, 23)
    #local X = Tip_X - 2 + I * (Tip_X * -1 - Lap_R + 2) / 23;
    <X, 0.06 + 0.11 * (0.5 + 0.5 * sin(X * 0.55 + 1)) + (I > 0 ? RRand(0, 0.04, S) : 0)>,
  #end
  #for (I, 23, 0, -1)
    #local X = Tip_X - 2 + I * (Tip_X * -1 - Lap_R + 2) / 23;
    <X, -0.05 - 0.06 * (0.5 + 0.5 * sin(X * 0.8 + 2)) - RRand(0, 0.03, S)>,
  #end
  <Tip_X - 2, 0.06 + 0.11 * (0.5 + 0.5 * sin((Tip_X - 2) * 0.55 + 1))>
  texture { T_Jaw_Wall }
}

// The jaws' top edges are broken along the gap. The upper jaw's arris is a
// hair; the lower jaw's edge was rounded off wider and flatter, so it tips
// up toward the lights and shows as a bright line along the foot of the
// gap, wider in some places than in others.
#declare Jaw_Chamfers = union {
  #local X = Tip_X - 2;
  #while (X < Cut_X - Cut_E - Cut_End)
    #local X1 = min(X + 2, Cut_X - Cut_E - Cut_End);
    #local C_Lo = 0.20 + 0.08 * sin(X * 0.43 + 0.5);
    union {
      // upper jaw, face at y = 0
      intersection {
        plane { <0, -1, 1>, 0 translate y * -Jaw_C }
        box { <X, -Jaw_C - 1, 0>, <X1, 5, Jaw_C + 0.5> }
      }
      // lower jaw, face at y = -Lap_Drop
      intersection {
        plane { <0, -1, -0.5>, 0 translate y * (-Lap_Drop - C_Lo) }
        box { <X, -Lap_Drop - C_Lo - 1, -C_Lo * 2 - 0.5>, <X1, 5, 0> }
      }
      On_Face((X + X1) / 2)
    }
    #local X = X1;
  #end
  texture { T_Edge }
}

// At the flat grip the jaws' top edges along the gap are bevelled wide, and
// the cross serrations of the gripping faces run out through the bevels as
// ridges, one lit flank and one shaded flank each.
#declare Serr_P = 1.4;       // pitch of the serrations
#declare Grip_C = 1.6;       // width of the bevel at the flat grip
#declare Grip_Bevel = union {
  #local X = Tip_X - 2;
  #while (X < Grip_X1 + 0.6)
    #local X1 = X + 2;
    union {
      intersection {
        plane { <0, -1, 1>, 0 translate y * -Grip_C }
        box { <X, -Grip_C - 1, 0>, <X1, 5, Grip_C + 0.5> }
      }
      intersection {
        plane { <0, -1, -1>, 0 translate y * (-Lap_Drop - Grip_C) }
        box { <X, -Lap_Drop - Grip_C - 1, -Grip_C - 0.5>, <X1, 5, 0> }
      }
      On_Face((X + X1) / 2)
    }
    #local X = X1;
  #end
  texture { T_Serr }
}
#declare Grip_Ridges = union {
  #local S = seed(663);
  #for (Side, -1, 1, 2)
    #local X = Tip_X + 0.9 + (Side > 0 ? 0 : Serr_P / 2);
    #while (X < Grip_X1 + 0.3)
      #local Hw = 0.50 + RRand(-0.04, 0.04, S);
      #local Dp = 0.80 + RRand(-0.08, 0.08, S);
      prism { linear_sweep linear_spline -0.3, Grip_C * 1.42 + 0.2, 4,
              <-Hw, 0.4>, <Hw, 0.4>, <0, -Dp>, <-Hw, 0.4>
              rotate x * -90
              rotate x * -45
              translate y * -Grip_C
              scale <1, 1, Side>
              translate <X + RRand(-0.04, 0.04, S), (Side > 0 ? 0 : -Lap_Drop), 0>
              On_Face(X) }
      #local X = X + Serr_P;
    #end
  #end
  texture { T_Serr }
}

// Serrations: vertical grooves across the gripping faces. The two jaws'
// teeth sit half a pitch apart, and no two grooves are cut quite alike.
#declare Serrations = union {
  #local S = seed(661);
  #for (Side, -1, 1, 2)
    #local X = Tip_X + 0.9 + (Side > 0 ? 0 : Serr_P / 2);
    #while (X < Grip_X1)
      #local Hw = 0.50 + RRand(-0.04, 0.04, S);
      #local Dp = 0.75 + RRand(-0.08, 0.08, S);
      prism { linear_sweep linear_spline -20, 30, 4,
              <-Hw, -0.1>, <Hw, -0.1>, <0, Dp>, <-Hw, -0.1>
              scale <1, 1, Side>
              translate x * (X + RRand(-0.04, 0.04, S)) }
      #local X = X + Serr_P;
    #end
  #end
  texture { T_Teeth }
}

// Pipe grip: a round opening between the jaws, a lens when they are closed,
// toothed all round and chamfered at its rim. Closed, it is a window right
// through the head onto the paper. Seen this steeply a straight bore would
// show only its far wall, so it is bored along the line of sight: what shows
// through it is the paper, framed by the toothed rims.
#declare Pipe_R = (Pipe_L * Pipe_L / 4 + Pipe_H * Pipe_H) / (2 * Pipe_H);
#declare Pipe_Sight = <Pipe_X, Top_Y, 0> - vinv_transform(Camera_At, Place);
// A little short of the line of sight, so a sliver of the far wall shows
// its teeth and the jaws read as thick steel.
#declare Pipe_Bore_K = 0.8;
#declare Pipe_Bore = transform {
  matrix <1, 0, 0,  Pipe_Bore_K * Pipe_Sight.x / Pipe_Sight.y, 1, Pipe_Bore_K * Pipe_Sight.z / Pipe_Sight.y,
          0, 0, 1,  0, 0, 0>
}
#macro Pipe_Lens(Y0, Y1, Grow)
  intersection {
    cone { <0, Y0, 0>, Pipe_R, <0, Y1, 0>, Pipe_R + Grow translate z * -(Pipe_R - Pipe_H) }
    cone { <0, Y0, 0>, Pipe_R, <0, Y1, 0>, Pipe_R + Grow translate z *  (Pipe_R - Pipe_H) }
  }
#end
#declare Pipe_Hole = object { Pipe_Lens(-30, 30, 0) transform { Pipe_Bore } }
#declare Pipe_Grip = union {
  object { Pipe_Hole texture { T_Teeth } }
  // the rim's chamfer, each jaw at its own height, broad enough to catch
  // the light as a bright scalloped line
  intersection {
    Pipe_Lens(-0.8, 1.2, 2.0)
    box { <-10, -5, 0>, <10, 5, 10> }
    texture { T_Edge }
  }
  intersection {
    Pipe_Lens(-Lap_Drop - 0.8, 1.2 - Lap_Drop, 2.0)
    box { <-10, -5, -10>, <10, 5, 0> }
    texture { T_Edge }
  }
  // teeth: round-bottomed notches all round, bored with the opening
  #local S = seed(662);
  #local A0 = asin(Pipe_L / 2 / Pipe_R);
  #for (Side, -1, 1, 2)
    #local A = -A0 + 0.10 + (Side > 0 ? 0 : 0.55 / Pipe_R);
    #while (A < A0 - 0.10)
      cylinder { <0, -30, 0>, <0, 30, 0>, 0.40 + RRand(-0.03, 0.03, S)
                 translate <Pipe_R * sin(A), 0, Side * (Pipe_R * cos(A) - (Pipe_R - Pipe_H))>
                 transform { Pipe_Bore }
                 texture { T_Teeth } }
      #local A = A + 1.1 / Pipe_R;
    #end
  #end
  translate x * Pipe_X
}

// Side cutter: each jaw ground to a bevel sloping down to its cutting edge;
// closed, the edges meet on the parting line, so from above the two bevels
// make a short V groove. The upper jaw's face stands higher, so its bevel
// is ground that much deeper and the two edges meet at one height: only a
// fine dark line is left between the bevels. The edges rise out of the
// face at both ends, and with them the bevels, so the groove is pointed at
// both ends. D: the bevel's depth below its own face, W: its width there.
#macro Cutter_Bevel(Side, Y, D, W)
  #local Sz = Side * D / W;
  #local Kx = D / Cut_End;
  intersection {
    plane { <0, -1, Sz>, 0 translate y * -D }
    plane { < Kx, -1, Sz>, 0 translate <Cut_E, -D, 0> }
    plane { <-Kx, -1, Sz>, 0 translate <-Cut_E, -D, 0> }
    box { <-10, -5, 0>, <10, 5, 10 * Side> }
    translate <Cut_X, Y, 0>
  }
#end
// The cutting edges are honed last, a narrow steeper facet along each
// edge: it shows as a fine bright line either side of the gap. Y: the
// height of the edge.
#macro Cutter_Hone(Side, Y)
  intersection {
    plane { <0, -1,  1.3>, 0 }
    plane { <0, -1, -1.3>, 0 }
    box { <-Cut_E, -5, 0>, <Cut_E, 5, 10 * Side> }
    translate <Cut_X, Y - 0.2, 0>
  }
#end
#declare Cutter = union {
  Cutter_Bevel( 1, 0, Cut_D + Lap_Drop, Cut_W * (Cut_D + Lap_Drop) / Cut_D * 0.8)
  Cutter_Bevel(-1, -Lap_Drop, Cut_D, Cut_W)
  texture { T_Bevel }
}
#declare Cutter_Edge = union {
  Cutter_Hone( 1, -Lap_Drop - Cut_D)
  Cutter_Hone(-1, -Lap_Drop - Cut_D)
  texture { T_Edge }
}

// The arms' inner walls were milled, not ground: a dull, even grey with
// the cutter's fine marks along them.
#declare T_Gap_Wall = texture {
  pigment { color rgb <0.36, 0.365, 0.375> }
  normal  { bumps 0.04 scale <3, 0.12, 3> }
  finish  {
    ambient 0 diffuse 0.5 brilliance 1.3 specular 0.25 roughness 0.04 metallic 0.8
    reflection { 0.06, 0.14 metallic }
  }
}
// Behind the joint the two arms part as two separate bars, with paper
// between them. Seen from this high a straight slot would show only the
// far arm's inner wall, so its walls lean a little toward the camera.
#declare Arm_Gap_Lean = -0.35;
#declare Arm_Gap = prism { linear_sweep linear_spline -30, 40, 9,
  <Lap_R - 0.05, -0.2>, <Lap_R + 2.0, -1.4>, <22, -3.4>, <40, -4.0>, <40, 4.0>, <22, 3.4>,
  <Lap_R + 2.0, 1.4>, <Lap_R - 0.05, 0.2>, <Lap_R - 0.05, -0.2>
  translate y * -Mid_Y
  matrix <1, 0, 0,  0, 1, Arm_Gap_Lean,  0, 0, 1,  0, 0, 0>
  translate y * Mid_Y
  texture { T_Gap_Wall }
}
// The arms' top edges along the gap were broken with a file: a narrow
// bright facet down each side, so the gap reads as a slot between two
// bars, dark only down where it is deep. It runs out where the arms
// round down toward the covers.
#declare Arm_Gap_Arris = prism { linear_sweep linear_spline Top_Y - 0.4, 40, 9,
  <Lap_R + 0.3, -0.55>, <Lap_R + 2.0, -1.95>, <22, -3.95>, <40, -4.5>, <40, 4.5>, <22, 3.95>,
  <Lap_R + 2.0, 1.95>, <Lap_R + 0.3, 0.55>, <Lap_R + 0.3, -0.55>
  translate y * -Mid_Y
  matrix <1, 0, 0,  0, 1, Arm_Gap_Lean,  0, 0, 1,  0, 0, 0>
  translate y * Mid_Y
  texture { T_Edge }
}

// Rivet: a soft steel pin peened over cold after the halves were put
// together. The hammer left its head a low, lopsided dome flattened by a
// handful of blows, never touched by the polishing wheel: each flat takes
// the light its own way, one of them bright, the others grey or dark.
// Only the rolled-over rim, where the hammer glanced, is burnished a
// little. Round its foot a hair of dark gap and old grease.
#declare Rivet_R    = 4.7;    // radius of the head at its foot
#declare Rivet_P    = 0.30;   // how far its rim stands above the boss
#declare Rivet_Roll = 0.30;   // radius of the rolled rim
#declare Rivet_Dome = 0.95;   // how much higher the face is in the middle
#declare Rivet_Top  = Top_Y + Rivet_P;
#declare Rivet_In   = Rivet_R - Rivet_Roll;
#declare Rivet_SR   = (Rivet_In * Rivet_In + Rivet_Dome * Rivet_Dome) / (2 * Rivet_Dome);
// The peen left a handful of broad flats on the dome (cut in the geometry
// below); on them only a faint unevenness of the struck metal.
#declare N_Peen = normal {
  bumps 0.05 scale 1.6
}
#declare T_Rivet_Peened = texture {
  pigment {
    bozo
    color_map {
      [0.0 color rgb <0.50, 0.50, 0.50>]
      [1.0 color rgb <0.58, 0.585, 0.59>]
    }
    scale 3.5
  }
  normal { N_Peen }
  // the hammer's face burnished each flat it struck
  finish {
    ambient 0 diffuse 0.22 brilliance 1.6 specular 0.75 roughness 0.01 metallic 0.8
    reflection { 0.45, 0.55 metallic }
  }
}
// toward the rim the dents hold old grease and dirt
#declare T_Rivet_Grimy = texture {
  pigment { bozo color_map { [0 color rgb <0.16, 0.15, 0.14>] [1 color rgb <0.26, 0.255, 0.25>] } scale 2 }
  normal { N_Peen }
  finish { ambient 0 diffuse 0.5 brilliance 1.1 specular 0.12 roughness 0.07 metallic 0.5
           reflection { 0.03, 0.06 metallic } }
}
#declare T_Rivet_Face = texture {
  function { min(1, max(0, (sqrt(x * x + z * z) - 2.9 + 0.8 * f_noise3d(x * 0.9, 0, z * 0.9)) / 1.3)) }
  texture_map {
    [0.0 T_Rivet_Peened]
    [0.4 T_Rivet_Peened]
    [1.0 T_Rivet_Grimy]
  }
}
#declare T_Rivet_Rim = texture {
  pigment { color rgb <0.50, 0.505, 0.51> }
  normal  { bumps 0.15 scale 0.4 }
  finish  {
    ambient 0 diffuse 0.45 brilliance 1.5 specular 0.4 roughness 0.03 metallic 0.8
    reflection { 0.12, 0.22 metallic }
  }
}
#declare Rivet = union {
  // the face, domed inside the rim, its crown struck off centre, and
  // flattened by a handful of blows: a flat near the crown, tipped a few
  // degrees toward the lights, mirrors the box overhead as one bright
  // catch; the flats round it are tipped further and go grey or dark
  intersection {
    sphere { <-0.6, Rivet_Top + Rivet_Dome - Rivet_SR, 0.45>, Rivet_SR }
    #for (I, 0, 6)
      #local Polar = array[7] { 4, 15, 14, 16, 13, 15, 14 };
      #local Azim  = array[7] { 175, 20, 85, 140, 215, 265, 320 };
      #local Cut   = array[7] { 0.11, 0.10, 0.13, 0.08, 0.12, 0.09, 0.12 };
      plane {
        <sin(radians(Polar[I])) * cos(radians(Azim[I])), cos(radians(Polar[I])),
         sin(radians(Polar[I])) * sin(radians(Azim[I]))>, Rivet_SR - Cut[I]
        translate <-0.6, Rivet_Top + Rivet_Dome - Rivet_SR, 0.45>
      }
    #end
    cylinder { <0, Top_Y - 1.5, 0>, <0, Rivet_Top + 1, 0>, Rivet_In + 0.001 }
    texture { T_Rivet_Face }
  }
  // the rim, turned round down to the boss
  torus { Rivet_In, Rivet_Roll translate y * (Rivet_Top - Rivet_Roll) texture { T_Rivet_Rim } }
  cylinder { <0, Top_Y - 1.5, 0>, <0, Rivet_Top - Rivet_Roll, 0>, Rivet_R texture { T_Rivet_Rim } }
  translate <0.12, 0, -0.08>
}
// gap and grime round the foot: cut a little into the boss, with a dark
// smear just beyond it
#declare Rivet_Ring = torus { Rivet_R + 0.08, 0.2
                              translate <0.12, Top_Y, -0.08> texture { T_Slit } }
#declare Rivet_Grime = difference {
  cylinder { <0, Top_Y - 0.3, 0>, <0, Top_Y + 0.012, 0>, Rivet_R + 0.6 }
  cylinder { <0, Top_Y - 1, 0>, <0, Top_Y + 1, 0>, Rivet_R }
  pigment {
    cylindrical
    color_map {
      [0.00 color rgbt <0.05, 0.045, 0.04, 1>]
      [1.00 color rgbt <0.05, 0.045, 0.04, 0.55>]
    }
    scale Rivet_R + 0.6
  }
  finish { ambient 0 diffuse 0.4 }
  translate <0.12, 0, -0.08>
  no_shadow
}

#declare Head = union {
  difference {
    object { Head_Solid }
    object { Lap_Cut }
    object { Lap_Gap }
    object { Lap_Chamfer }
    object { Lap_Seam }
    object { Jaw_Gap }
    object { Jaw_Chamfers }
    object { Serrations }
    object { Grip_Bevel }
    object { Grip_Ridges }
    object { Pipe_Grip On_Face(Pipe_X) }
    object { Cutter On_Face(Cut_X) }
    object { Cutter_Edge On_Face(Cut_X) }
    object { Arm_Gap }
    object { Arm_Gap_Arris }
    object { Rivet_Ring }
  }
  object { Rivet }
  object { Rivet_Grime }
}
// One handle: the forged steel arm leaving the joint, then the moulded cover
// with a finger guard at the front and a flared end. Side = +1 / -1.
//
// With the jaws shut the handles of real pliers do not stand open in a V:
// they leave the joint almost touching and run nearly parallel, a finger's
// width apart at the ends. The finger guard bulges outwards only, so the
// centre line of the cover steps out with it.
#declare Cover_X0 = 21;
#declare Cover_X1 = 143.2;
#macro Cover_U(X) ((X - Cover_X0) / (Cover_X1 - Cover_X0)) #end
#declare Cover_Path = spline { natural_spline
  Cover_U( 21.0), < 21.0, Mid_Y,  7.0>,
  Cover_U( 30.0), < 30.0, Mid_Y,  9.5>,
  Cover_U( 45.0), < 45.0, Mid_Y,  9.1>,
  Cover_U( 80.0), < 80.0, Mid_Y, 10.3>,
  Cover_U(120.0), <120.0, Mid_Y, 12.8>,
  Cover_U(143.2), <143.2, Mid_Y, 14.4>
}
// <half thickness, half width>. Dipped covers are never quite alike: each
// gets its own small differences of thickness and of the finger waves, and
// its own dipping lump near the end. Fin: how far the finger waves shift.
#macro Cover_Size(Ft, Fw, Fin, Lump)
  spline { natural_spline
    Cover_U( 21.0), <3.8, 3.6>,
    Cover_U( 25.0), <5.3, 5.0>,
    Cover_U( 30.0), <7.0 * Ft, 7.1 * Fw>,     // finger guard
    Cover_U( 34.0), <6.4 * Ft, 6.4 * Fw>,
    Cover_U( 39.0), <5.5 * Ft, 5.7 * Fw>,
    Cover_U( 52.0 + Fin), <5.35 * Ft, 6.6 * Fw>,   // finger waves
    Cover_U( 62.0 + Fin), <5.2 * Ft, 6.4 * Fw>,
    Cover_U( 72.0 + Fin), <5.3 * Ft, 6.65 * Fw>,
    Cover_U( 82.0 + Fin), <5.15 * Ft, 6.4 * Fw>,
    Cover_U( 92.0 + Fin), <5.25 * Ft, 6.65 * Fw>,
    Cover_U(105.0), <5.4 * Ft, 6.9 * Fw>,
    Cover_U(122.0), <(5.8 + Lump) * Ft, (7.6 + Lump) * Fw>,
    Cover_U(129.0), <6.1 * Ft, 8.4 * Fw>,
    Cover_U(134.8), <5.7 * Ft, 7.7 * Fw>,     // neck before the lip
    Cover_U(139.0), <6.0 * Ft, 8.2 * Fw>,
    Cover_U(141.3), <6.2 * Ft, 8.4 * Fw>,     // the rim where the dip ran thick
    Cover_U(142.5), <5.7, 7.8>,
    Cover_U(143.0), <4.6, 6.3>,
    Cover_U(143.2), <2.6, 3.6>
  }
#end

#macro Handle(Side, Ft, Fw, Fin, Lump, T_Cover)
  union {
    difference {
      object {
        Rounded_Loft(
          spline { natural_spline
            0.0, < 6, Mid_Y, Side * 4.2>,
            0.3, <14, Mid_Y, Side * 5.8>,
            1.0, <30, Mid_Y, Side * 7.8> },
          spline { linear_spline 0, <3.3, 2.9>, 1, <3.3, 2.7> },
          y, 4, 30, 24)
      }
      object { Arm_Gap }
      texture { T_Forged }
    }
    object {
      Rounded_Loft(Cover_Path, Cover_Size(Ft, Fw, Fin, Lump), y, 3.4, 160, 64)
      scale <1, 1, Side>
      texture { T_Cover }
    }
    // The covers were dipped end down: the last of the dip gathered at the
    // end and set as a small sagging bead, off to one side.
    sphere { 0, 1 scale <1.5, 2.3, 2.9> rotate y * 25
             translate <142.7, Mid_Y - 1.6, Side * (14.4 + 1.8 + Lump * 2)>
             texture { T_Cover } }
  }
#end

#declare Pliers = union {
  object { Head }
  Handle( 1, 1.00, 1.00,  0.0, 0.00, T_Grip_A)
  Handle(-1, 0.97, 1.02, -1.5, 0.25, T_Grip_B)
}

object { Pliers transform { Place } }

// Where the steel lies on the paper, or all but touches it, hardly any
// light gets in. The key comes from the far left, so the paper round the
// nose and the far edge still sees it right up to the steel: there the
// shade is only a hair. On the near side and toward the joint the steel
// hides the key and the shade reaches out a millimetre or two, deepest
// where the nose rests and thinning toward the joint, which the tilt lifts
// clear of the paper. A smudge under each flared grip end.
// The pipe grip's window is left out: the paper shows through it.
#declare Pipe_Window = object {
  Pipe_Hole
  translate x * Pipe_X
  On_Face(Pipe_X)
  transform { Place }
}
difference {
  union {
    #for (I, 1, 8)
      object {
        Head_Loft
        translate <10, -Mid_Y, 0>
        scale <1 + 0.002 * I, 0.0001, 1 + 0.005 * I>
        translate <-10 + 0.07 * I, 0.01 * I, -0.19 * I>
      }
    #end
    translate x * -50
    rotate y * -2
  }
  object { Pipe_Window }
  object { Arm_Gap scale <1, 1, 0.5> transform { Place } }
  pigment {
    function { min(1, max(0, (x + 94) / 70)) }
    color_map {
      [0 color rgbt <0.03, 0.01, 0.0, 0.84>]
      [1 color rgbt <0.03, 0.01, 0.0, 0.92>]
    }
  }
  finish { ambient 0 diffuse 0 }
  no_shadow
  no_radiosity
}
#for (Side, -1, 1, 2)
  box {
    <-1, 0, -1>, <1, 0.01, 1>
    pigment {
      spherical
      color_map {
        [0.00 color rgbt <0.03, 0.01, 0, 1>]
        [0.30 color rgbt <0.03, 0.01, 0, 0.65>]
        [1.00 color rgbt <0.03, 0.01, 0, 0.35>]
      }
    }
    finish { ambient 0 diffuse 0 }
    scale <4.5, 1, 10.5>
    translate <140.2 - 50, 0.02, Side * 14.3>
    rotate y * -2
    no_shadow
    no_radiosity
  }
#end

// The grips hang a millimetre or so over the paper: under them the paper
// sees almost nothing of the room, so a dark, tight shade hugs each grip's
// outline, darkest under its middle and fading where the grip lifts toward
// the head.
#for (Side, -1, 1, 2)
  box {
    <30, 0, 0>, <146, 0.015, Side * 24>
    pigment {
      function {
        min(1, max(0, (x - 30) / 22)) * min(1, max(0, (146 - x) / 5))
        * exp(-pow((Side * z - (9.1 + (x - 45) * 0.054)) / 7.6, 6))
      }
      color_map {
        [0 color rgbt <0.03, 0.01, 0, 1>]
        [1 color rgbt <0.03, 0.01, 0, 0.45>]
      }
    }
    finish { ambient 0 diffuse 0 }
    translate x * -50
    rotate y * -2
    no_shadow
    no_radiosity
  }
#end

// A few grains have settled on the tool as well.
union {
  Photo_Surface_Dust(Pliers, 63, 14, -45, 145, -24, 24, rgb <0.55, 0.52, 0.50>, 0.8)
  transform { Place }
}
