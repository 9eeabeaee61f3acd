// Corded electric drill lying on its side on a white table, photographed
// from above so it reads as a clean side view: bit toward the upper left,
// pistol grip at the right, cable running off to the lower right corner.
// Units are millimetres.
//
// The drill is modelled upright in its own frame: X forward along the
// spindle, Y up, Z across; the spindle axis is Y = 0 and the chuck is at +X.

#version 3.7;
#include "tools-b.inc"

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  Studio_Radiosity(60)
}

// ---- materials -------------------------------------------------------------
#declare T_Body = texture {
  pigment { color srgb <0.05, 0.14, 0.42> }
  finish  { F_Glossy_Plastic }
}
#declare T_Rubber = texture {
  pigment { color srgb 0.07 }
  normal  { granite 0.15 scale 4 }
  finish  { F_Matte_Plastic }
}
#declare T_Trigger = texture {
  pigment { color srgb <1.0, 0.78, 0.04> }
  finish  { F_Glossy_Plastic }
}
#declare T_Red = texture {
  pigment { color srgb <0.82, 0.05, 0.04> }
  finish  { F_Glossy_Plastic }
}
#declare T_Chuck_Black = texture {
  pigment { color srgb 0.06 }
  finish  { F_Glossy_Plastic specular 0.3 }
}
#declare T_Chrome = texture {
  pigment { color rgb <0.62, 0.63, 0.65> }
  normal  { N_Satin }
  finish  { F_Bright_Steel }
}
#declare T_Bit = texture {
  pigment { color rgb <0.50, 0.51, 0.53> }
  finish  { F_Bright_Steel reflection { 0.45, 0.6 metallic } }
}
#declare T_Cable = texture {
  pigment { color srgb 0.05 }
  finish  { F_Glossy_Plastic specular 0.25 roughness 0.02 reflection { 0.01, 0.08 falloff 3 } }
}

// ---- the drill in its own frame --------------------------------------------

// Motor housing and gear nose, one moulding. <half width (Z), half height>.
#declare Body_Rear  = -112;
#declare Body_Front = 64;
#macro Body_U(X) ((X - Body_Rear) / (Body_Front - Body_Rear)) #end
#declare Body_Shell = Rounded_Loft(
  spline { linear_spline 0, <Body_Rear, 0, 0>, 1, <Body_Front, 0, 0> },
  spline { natural_spline
    Body_U(-112), <14, 16>,
    Body_U(-110), <22, 27>,
    Body_U(-105), <28, 34>,
    Body_U(-94),  <31, 37>,
    Body_U(-60),  <32, 37>,
    Body_U(-10),  <31, 35>,
    Body_U(25),   <30, 33>,
    Body_U(40),   <27, 28>,   // shoulder down to the gear nose
    Body_U(52),   <24, 24.5>,
    Body_U(64),   <23, 23.5> },
  z, 2.6, 120, 56)

// Cooling slots at the back of the motor, one set per side, cut only into
// the skin so the table does not show through.
#declare Vents = union {
  #local I = 0;
  #while (I < 7)
    #local X0 = -99 + I * 5.2;
    box { <X0 - 1.3, -17, 25>, <X0 + 1.3, 17, 40> }
    box { <X0 - 1.3, -17, -40>, <X0 + 1.3, 17, -25> }
    #local I = I + 1;
  #end
}

// Pistol grip, leaning back, ending in a broad foot where the cable leaves.
#declare Grip_Shell = Rounded_Loft(
  spline { natural_spline
    0.00, <-72, -4, 0>,
    0.35, <-81, -60, 0>,
    0.75, <-92, -112, 0>,
    1.00, <-99, -144, 0> },
  spline { natural_spline
    0.00, <17.0, 25>,
    0.30, <16.5, 23>,
    0.60, <17.0, 23>,
    0.82, <18.0, 26>,
    0.93, <18.5, 29>,
    0.985, <16, 26>,
    1.00, <9, 16> },
  z, 2.8, 90, 48)

// Soft black rubber on the sides of the grip where the palm sits.
#declare Grip_Rubber = Rounded_Loft(
  spline { natural_spline
    0.0, <-79, -44, 0>,
    0.5, <-86, -86, 0>,
    1.0, <-93, -122, 0> },
  spline { natural_spline
    0.0, <15.5, 9>,
    0.1, <17.4, 15>,
    0.5, <17.7, 16>,
    0.9, <18.4, 16>,
    1.0, <17, 9> },
  z, 3, 60, 48)

// Trigger, sticking out of the front of the grip under the body.
#declare Trigger = Rounded_Loft(
  spline { natural_spline
    0.0, <-52, -34, 0>,
    0.5, <-50, -52, 0>,
    1.0, <-55, -72, 0> },
  spline { natural_spline
    0.0, <7.5, 6>,
    0.15, <8.5, 7.5>,
    0.85, <8.5, 7.5>,
    1.0, <7.5, 5> },
  z, 3, 40, 32)

// Forward / reverse slide just above the trigger, and a lock-on button.
#declare Switches = union {
  object { Rounded_Disc(5.0, 38, 2.2) rotate x * 90 scale <1.5, 0.9, 1> translate <-62, -31, -19> }
  object { Rounded_Disc(4.2, 4, 1.6) rotate x * -90 translate <-78, -58, -16.0> }
}

// Strain relief sleeve where the cable leaves the foot of the grip: a
// tapered, ribbed black rubber tube pointing down and back.
#declare Relief_Start = <-109, -136, 0>;
#declare Relief_Dir   = vnormalize(<-1, -0.9, 0>);
#declare Relief_Len   = 40;
#declare Relief_End   = Relief_Start + Relief_Dir * Relief_Len;
#declare Strain_Relief = union {
  #local I = 0;
  #local N = 11;
  #while (I < N)
    #local F0 = I / N;
    #local R0 = 8.0 - 3.6 * F0;
    torus { R0 * 0.82, R0 * 0.22
      rotate z * 90
      translate x * (F0 * Relief_Len + 2) }
    #local I = I + 1;
  #end
  cone { <0, 0, 0>, 7.2, <Relief_Len, 0, 0>, 3.9 }
  // shortest way to point local +x along Relief_Dir, inside the XY plane
  rotate z * degrees(atan2(Relief_Dir.y, Relief_Dir.x))
  translate Relief_Start
  texture { T_Rubber }
}

// Chuck: black knurled sleeve, then the chromed nose with the jaws.
#declare Chuck_X = 73;      // back face of the chuck, after the red ring
#declare Chuck = union {
  // ribbed sleeve
  lathe {
    linear_spline
    7,
    <0, 0>, <20.5, 0>, <21.5, 1.5>, <21.5, 30>, <20.5, 36>, <17, 38>, <0, 38>
    rotate z * -90
    texture {
      pigment { color srgb 0.06 }
      normal { radial 0.6 frequency 30 triangle_wave }
      finish { F_Glossy_Plastic specular 0.3 }
    }
  }
  // chromed nose
  lathe {
    linear_spline
    7,
    <0, 37>, <16.5, 37>, <16.5, 43>, <15, 49>, <11, 55>, <8.5, 57>, <0, 57>
    rotate z * -90
    texture { T_Chrome }
  }
  // three jaw tips closing on the bit
  #local I = 0;
  #while (I < 3)
    box { <56, 3.2, -2>, <60, 6.8, 2> rotate x * (I * 120 + 30) texture { T_Chrome } }
    #local I = I + 1;
  #end
  translate x * Chuck_X
}

// Red ring between the nose of the body and the chuck.
#declare Red_Ring = object {
  Rounded_Disc(25.5, 10.5, 2.6)
  rotate z * -90
  translate x * (Body_Front - 1.5)
  texture { T_Red }
}

// Twist bit: two helical flutes and a 118 degree point.
#declare Bit_R     = 4.0;
#declare Bit_X0    = Chuck_X + 52;   // leaves the jaws
#declare Flute_X0  = Bit_X0 + 18;
#declare Bit_Tip_X = Bit_X0 + 80;
#declare Flute_Pitch = 26;
#declare F_Flutes = function(x, y, z) {
  sqrt(y * y + z * z)
  - Bit_R * (0.32 + 0.68 * pow(abs(cos(atan2(z, y) - 2 * pi * x / Flute_Pitch)), 0.45))
}
#declare Bit = union {
  cylinder { <Bit_X0, 0, 0>, <Flute_X0 + 0.5, 0, 0>, Bit_R - 0.15 }
  intersection {
    isosurface {
      function { F_Flutes(x, y, z) }
      contained_by { box { <Flute_X0, -Bit_R - 0.1, -Bit_R - 0.1>, <Bit_Tip_X, Bit_R + 0.1, Bit_R + 0.1> } }
      max_gradient 5
      accuracy 0.002
    }
    union {
      cylinder { <Flute_X0 - 1, 0, 0>, <Bit_Tip_X - Bit_R * 0.62, 0, 0>, Bit_R + 1 }
      cone { <Bit_Tip_X - Bit_R * 0.62, 0, 0>, Bit_R + 0.05, <Bit_Tip_X, 0, 0>, 0.0 }
    }
  }
  texture { T_Bit }
}

#declare Drill = union {
  difference {
    object { Body_Shell }
    object { Vents }
  }
  object { Grip_Shell }
  texture { T_Body }
}
#declare Drill = union {
  object { Drill }
  object { Grip_Rubber texture { T_Rubber } }
  object { Trigger texture { T_Trigger } }
  object { Switches texture { T_Chuck_Black } }
  object { Strain_Relief }
  object { Red_Ring }
  object { Chuck }
  object { Bit }
}

// ---- laying it down ---------------------------------------------------------
// Mirror X so the chuck faces -x (left in the picture), turn the drill onto
// its side so its Z axis points up at the camera, lift it onto the table on
// the flank of the motor housing, then swing the nose up toward the top left.
#declare Body_Half_Width = 32;
#declare Lay_Down = transform {
  scale <-1, 1, 1>
  rotate x * 90
  translate y * Body_Half_Width
  rotate y * 16
  translate <5, 0, 9>
}

object { Drill transform { Lay_Down } }

// ---- cable -------------------------------------------------------------------
// Leaves the strain relief up in the air (the grip is off the table while the
// drill lies on its flank), drops to the table and wanders out of the picture
// at the lower right corner.
#declare Cable_R = 3.6;
#declare Cable_A = vtransform(Relief_End - Relief_Dir * 2, Lay_Down);
#declare Cable_B = vtransform(Relief_End + Relief_Dir * 14, Lay_Down);
// Where the cable leaves the picture: just past the lower right corner.
#declare Cable_Exit = <240, Cable_R, -225>;
#declare Cable = Rounded_Loft(
  spline { natural_spline
    0.00, Cable_A,
    0.06, <Cable_B.x, Cable_B.y * 0.7, Cable_B.z>,
    0.22, <Cable_B.x + 40, Cable_R, Cable_B.z - 22>,
    0.50, <(Cable_B.x + Cable_Exit.x) / 2 + 20, Cable_R, (Cable_B.z + Cable_Exit.z) / 2 + 8>,
    1.00, Cable_Exit },
  spline { linear_spline 0, <Cable_R, Cable_R>, 1, <Cable_R, Cable_R> },
  y, 2, 160, 20)
object { Cable texture { T_Cable } }

// ---- studio -----------------------------------------------------------------
camera {
  perspective
  location <-20, 1000, -195>
  look_at  <-20, 0, -45>
  sky z
  right x * 800 / 533
  up y
  angle 27
}

// A white studio all round: chrome and the bit mirror bright surroundings.
sky_sphere {
  pigment {
    gradient y
    color_map { [0 rgb 0.2] [0.5 rgb 0.35] [1 rgb 0.6] }
  }
}

// Large overhead softbox, a little to the upper left, for a soft shadow
// that falls down and to the right of the drill.
Softbox(<-260, 700, 260>, <0, 0, 0>, 500, 500, 0.72, 5)
// Strip light from the right for a highlight along the rounded body.
Softbox(<500, 300, -100>, <0, 0, 0>, 120, 500, 0.22, 4)

// Seamless white table.
Table_Floor(rgb 1)
