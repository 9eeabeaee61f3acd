// A large steel twist drill lying on an orange-brown wooden board: round
// shank on the left, two helical flutes, and the point on the right.
// Units are centimetres; the board's face is the plane y = 0.
#version 3.7;

#include "photo-b.inc"

PB_Settings(90, 0.6)

#declare View_W = 20;

// ---------------------------------------------------------------- camera
// Slightly from the front, so the point and the twist read as solid. The
// lens's depth of field and the vignette are left to the finish.
camera {
  perspective
  location <0, 38, -67>
  look_at <0, 0.6, 0>
  right x * image_width / image_height
  angle 2 * degrees(atan2(View_W / 2, 77.4))
}

// ---------------------------------------------------------------- light
// A big softbox above and behind on the left is the key; a smaller one at
// the front right lifts the front of the bit; a white card at the right
// fills the shadow side. The board's warm brown comes back into the
// underside of the bit through the bounce light.
PB_Room(<0.10, 0.095, 0.09>, <0.30, 0.30, 0.31>)
PB_Softbox(<-30, 40, 26>, <0, 0, 0>, 50, 30, 1.05, 5)
PB_Softbox(<38, 30, -48>, <0, 0, 0>, 40, 22, 0.07, 3)
PB_Panel(<4, 30, 62>, <0, 0, 0>, 110, 16, 2.0)
PB_Card(<30, 9, -4>, <0, 2, 0>, 40, 20, 0.9)
// a big diffuser over the camera: the round steel mirrors it as a broad
// soft band down its middle
PB_Panel(<-6, 72, -34>, <0, 0, 0>, 120, 36, 0.9)
PB_Flag(<0, 10, 72>, <0, 0, 0>, 130, 14)
PB_Flag(<-72, 34, -22>, <0, 0, 0>, 44, 60)

// ---------------------------------------------------------------- board
// A plank of a close-grained hardwood, oiled to a warm orange-brown. The
// fibres run a little askew to the bit. What the eye reads as grain is
// a great many fine dark lines, bunched here and sparse there, some strong,
// most faint, swaying together; open pores cut into them as short dark
// dashes; and the colour drifts along the plank in long, soft streaks.
// Units are centimetres, so a line is a fraction of a millimetre wide.
#declare Wood_Light = <0.63, 0.275, 0.08>;
#declare Wood_Mid   = <0.49, 0.18, 0.048>;
#declare Wood_Dark  = <0.25, 0.075, 0.018>;
// across-the-grain coordinate, wandering: slow sways over a hand's
// breadth and smaller kinks every centimetre or two
#declare F_G = function(x, z) {
  z + 0.55 * (f_noise3d(x * 0.045, 0.3, z * 0.07) - 0.5)
    + 0.12 * (f_noise3d(x * 0.22, 1.7, z * 0.5) - 0.5)
    + 0.02 * (f_noise3d(x * 1.1, 3.9, z * 2.0) - 0.5)
}
// line count across the grain: about eight lines a centimetre on average,
// but bunched and spread in runs
#declare F_K = function(G) {
  G * 8.0 + 6.0 * (f_noise3d(G * 0.9, 0.6, 2.2) - 0.5) + 2.0 * (f_noise3d(G * 3.1, 4.4, 0.8) - 0.5)
}
#declare F_Line_Of = function(K, x) {
  // each line its own strength and width, and it fades in and out along
  // its length
  pow(max(0, 1 - abs(K - floor(K) - 0.5) / (0.10 + 0.22 * f_noise3d(floor(K) * 0.71, 5.5, 0.3))), 1.5)
  * (0.2 + pow(f_noise3d(floor(K) * 0.37, 1.1, x * 0.12), 1.8) * 1.7)
}
#declare F_Lines = function(x, y, z) { min(1, F_Line_Of(F_K(F_G(x, z)), x)) }
// a second, finer and fainter set: the fibres between the lines
#declare F_Fibre = function(x, y, z) {
  f_noise3d(x * 0.8, 7.7, F_G(x, z) * 55)
}
// pores: short dark dashes lying along the fibres
#declare F_Pore = function(x, y, z) {
  f_noise3d(x * 3.2, 2.2, F_G(x, z) * 90) * f_noise3d(x * 0.9, 9.1, F_G(x, z) * 28)
  * (0.75 + 0.5 * f_noise3d(x * 0.15, 4.0, z * 0.4))
}
// colour streaks along the plank
#declare F_Streak = function(x, y, z) {
  0.65 * f_noise3d(x * 0.045, 6.1, F_G(x, z) * 0.32) + 0.35 * f_noise3d(x * 0.14, 2.9, F_G(x, z) * 1.4)
}
// oiled, not varnished: a faint, broad sheen where the softbox mirrors
#declare Board_Finish = finish { ambient 0 diffuse 0.8 specular 0.07 roughness 0.05 }
plane {
  y, 0
  texture {
    pigment {
      function { F_Streak(x, y, z) }
      color_map {
        [0.22 rgb Wood_Mid * 0.85]
        [0.42 rgb (Wood_Mid + Wood_Light) / 2]
        [0.58 rgb Wood_Light]
        [0.80 rgb Wood_Light * <1.08, 1.14, 1.25>]
      }
    }
    finish { Board_Finish }
  }
  texture {
    pigment {
      function { F_Fibre(x, y, z) }
      color_map {
        [0.30 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 0.82>]
        [0.50 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 1>]
        [0.70 rgbt <Wood_Light.x * 1.1, Wood_Light.y * 1.15, Wood_Light.z * 1.2, 0.85>]
      }
    }
    finish { Board_Finish }
  }
  texture {
    pigment {
      function { F_Lines(x, y, z) }
      color_map {
        [0.00 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 1>]
        [0.30 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 0.62>]
        [1.00 rgbt <Wood_Dark.x * 0.8, Wood_Dark.y * 0.75, Wood_Dark.z * 0.7, 0.05>]
      }
    }
    finish { Board_Finish }
  }
  texture {
    pigment {
      function { F_Pore(x, y, z) }
      color_map {
        [0.00 rgbt <0.12, 0.04, 0.012, 1>]
        [0.40 rgbt <0.12, 0.04, 0.012, 1>]
        [0.52 rgbt <0.12, 0.04, 0.012, 0.25>]
      }
    }
    finish { Board_Finish }
  }
  // the oil soaked in unevenly: broad, soft blotches a little darker or
  // lighter, across the lines as well as along them
  texture {
    pigment {
      function { f_noise3d(x * 0.09, 0.4, z * 0.13) + 0.3 * f_noise3d(x * 0.35, 2.4, z * 0.5) }
      color_map {
        [0.40 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 0.78>]
        [0.62 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 1>]
        [0.78 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [1.05 rgbt <Wood_Light.x * 1.1, Wood_Light.y * 1.2, Wood_Light.z * 1.4, 0.8>]
      }
    }
    finish { Board_Finish }
  }
  rotate y * -9                   // the plank lies a little askew
}

// a little sawdust where the bit was last used, and a stray crumb or two
PB_Dust(43, 6, <4.5, -4.6>, <6.0, -3.8>, 0.005, 0.03, rgb <0.66, 0.52, 0.37>)
PB_Dust(41, 3, <-9, -6>, <9, 7>, 0.005, 0.035, rgb <0.62, 0.48, 0.34>)

// ---------------------------------------------------------------- the drill
// Local frame: axis along x, the flutes begin at x = 0, the shank reaches
// back to -Shank_L and the point is toward +x.
// The fluted body is one solid: a cross-section that turns steadily along
// the axis. Round the section, each half carries a deep flute ground down
// to the web, then the land: the body clearance a little under full size,
// and at its leading edge, next to the next flute, the narrow margin at
// full size that guides the drill in its hole. Where the flutes end the
// wheel was lifted out along its rim, so each flute grows shallower and
// narrower over a couple of centimetres and dies out in the round.
#declare R = 0.62;                      // a 12.5 mm drill
#declare Web_R = 0.11;                  // half the web
#declare R_Clear = 0.972 * R;           // body clearance behind the margin
#declare Flute_W = 0.50;                // share of each half that is flute
#declare Margin_W = 0.055;              // share of each half that is margin
#declare Body_L = 11.6;
#declare Turns = 1.9;                   // a 30 degree helix, as on a jobber drill
#declare Twist = 2 * pi * Turns / Body_L;
#declare Runout = 2.2;
#declare Half_Point = 59;               // the usual 118 degree point
#declare Tip_X = Body_L + R / tan(radians(Half_Point));
#declare Shank_L = 5.6;
#declare Chamfer = 0.05;

// where round its half a point lies, 0 .. 1, starting at a flute's
// leading wall: the section turns right-handed along the axis
#declare F_U = function(x, y, z) {
  (atan2(z, y) + Twist * x) / pi - floor((atan2(z, y) + Twist * x) / pi)
}
// 0 on the shank, 1 where the flutes are full depth
#declare F_Depth = function(x) {
  select(x, 0, select(x - Runout,
    (x / Runout) * (x / Runout) * (3 - 2 * x / Runout), 1))
}
#declare F_Land = function(U, X) {
  R - (R - R_Clear) * F_Depth(X)
    * (1 - min(1, max(0, (U - (1 - Margin_W - 0.02)) / 0.02)))
}
// the flute's floor is broad and its walls steep, as a formed wheel leaves
// it; the cutting wall a little steeper than the heel
#declare F_Flute = function(U, X) {
  R - (R - Web_R) * max(0, 1 - pow(abs(2 * pow(min(U / Flute_W, 1), 1.15) - 1), 2.2) - (1 - F_Depth(X)))
}
#declare F_Section = function(U, X) { min(F_Land(U, X), F_Flute(U, X)) }
// The body is traced as a mesh, row by row along the axis, each row the
// section turned a little further; the point is the 118 degree cone, and
// where it cuts the flutes it leaves the two lips. (The same solid as an
// isosurface traced many times slower under the area lights.)
#declare Tan_P = tan(radians(Half_Point));
#declare N_Fl = 64;                     // columns over a flute, closer at its walls
#declare N_Cl = 30;                     // over the clearance
#declare N_Mg = 8;                      // over the step and the margin
#declare Half = N_Fl + N_Cl + N_Mg;
#declare Cols = 2 * Half;
#declare Col_U = array[Half];
#for (K, 0, Half - 1)
  #if (K < N_Fl)
    #declare Col_U[K] = Flute_W * (1 - cos(pi * K / N_Fl)) / 2;
  #elseif (K < N_Fl + N_Cl)
    #declare Col_U[K] = Flute_W + (1 - Margin_W - 0.02 - Flute_W) * (K - N_Fl) / N_Cl;
  #else
    #declare Col_U[K] = (1 - Margin_W - 0.02) + (Margin_W + 0.02) * (K - N_Fl - N_Cl) / N_Mg;
  #end
#end
#declare Rows_Body = 400;
#declare Rows_Tip = 50;
#declare X0 = -0.15;                    // a little inside the shank
#declare Rows = Rows_Body + Rows_Tip + 1;
#macro Row_X(J)
  #if (J <= Rows_Body)
    #local Xr = X0 + (Body_L - 0.25 - X0) * J / Rows_Body;
  #else
    #local Xr = Body_L - 0.25 + (Tip_X - Body_L + 0.25) * (J - Rows_Body) / Rows_Tip;
  #end
  Xr
#end
#declare Pos = array[Rows][Cols];
#declare Kind = array[Rows][Cols];      // 0 flute, 1 clearance, 2 margin, 3 flank
#for (J, 0, Rows - 1)
  #local X = Row_X(J);
  #local Rcone = max(0, Tip_X - X) * Tan_P;
  #for (I, 0, Cols - 1)
    #local K = mod(I, Half);
    #local U = Col_U[K];
    #local Rl = F_Land(U, X);
    #local Rr = F_Section(U, X);
    #local Kd = (Rr < Rl - 0.003 ? 0 : (U > 1 - Margin_W - 0.01 ? 2 : 1));
    #if (Rr > Rcone)
      #local Rr = Rcone;
      #local Kd = 3;
    #end
    #local Th = pi * (U + (I >= Half ? 1 : 0)) - Twist * X;
    #declare Pos[J][I] = <X, Rr * cos(Th), Rr * sin(Th)>;
    #declare Kind[J][I] = Kd;
  #end
#end
// normals from the neighbours on the same surface, so that the lips where
// the cone meets the flutes stay sharp
#macro Nrm(J, I)
  #local Ia = mod(I - 1 + Cols, Cols);
  #local Ib = mod(I + 1, Cols);
  #local T3 = (Kind[J][I] = 3);
  #if ((Kind[J][Ia] = 3) != T3) #local Ia = I; #end
  #if ((Kind[J][Ib] = 3) != T3) #local Ib = I; #end
  #local Ja = max(J - 1, 0);
  #local Jb = min(J + 1, Rows - 1);
  #if ((Kind[Ja][I] = 3) != T3) #local Ja = J; #end
  #if ((Kind[Jb][I] = 3) != T3) #local Jb = J; #end
  #local Nv = vcross(Pos[Jb][I] - Pos[Ja][I], Pos[J][Ib] - Pos[J][Ia]);
  #if (vlength(Nv) < 1e-12)
    #local Nv = <1, 0, 0>;
  #end
  #local Nv = vnormalize(Nv);
  // outward
  #if (vdot(Nv, <0, Pos[J][I].y, Pos[J][I].z>) + (Kind[J][I] = 3 ? vdot(Nv, x) : 0) < 0)
    #local Nv = -Nv;
  #end
  Nv
#end
// Ground high-speed steel: a mirror that the grinding has left a little
// soft, with a broad, smeared highlight rather than a pin-point.
#declare Drill_Steel_Finish = finish {
  ambient 0
  diffuse 0.22
  brilliance 2
  specular 0.35
  roughness 0.014
  metallic 0.8
  reflection { 0.42, 0.60 metallic 0.85 }
  conserve_energy
}
// No ground surface is truly round: the grinder leaves it faintly wavy,
// enough to make a reflected light waver from land to land.
#declare Ground_Waves = normal { bumps 0.10 scale <0.9, 0.22, 0.22> }
#declare Land_Steel = texture {
  pigment {
    function { f_noise3d(x * 0.8, y * 3, z * 3) }
    color_map { [0 rgb <0.60, 0.605, 0.61>] [1 rgb <0.70, 0.705, 0.71>] }
  }
  normal { Ground_Waves }
  finish { Drill_Steel_Finish }
}
// the margins are polished brightest and worn in patches where they rub
#declare Margin_Steel = texture {
  pigment {
    function { f_noise3d(x * 3, y * 9, z * 9) }
    color_map { [0.3 rgb <0.74, 0.745, 0.75>] [0.7 rgb <0.86, 0.865, 0.87>] }
  }
  finish { Drill_Steel_Finish diffuse 0.26 specular 0.5 reflection { 0.5, 0.7 metallic 0.85 } }
}
// the flutes are polished too, a little darker; their curve mirrors the
// board and the room in gradations that show them as grooves
#declare Flute_Steel = texture {
  pigment { rgb <0.50, 0.505, 0.51> }
  finish {
    ambient 0 diffuse 0.26 brilliance 1.5 specular 0.3 roughness 0.02 metallic 0.8
    reflection { 0.30, 0.45 metallic 0.85 }
    conserve_energy
  }
}
#declare Flank_Steel = texture {
  pigment { rgb <0.66, 0.665, 0.67> }
  finish { Drill_Steel_Finish diffuse 0.25 }
}

#declare Body = mesh2 {
  vertex_vectors {
    Rows * Cols,
    #for (J, 0, Rows - 1)
      #for (I, 0, Cols - 1)
        Pos[J][I],
      #end
    #end
  }
  normal_vectors {
    Rows * Cols,
    #for (J, 0, Rows - 1)
      #for (I, 0, Cols - 1)
        Nrm(J, I),
      #end
    #end
  }
  texture_list { 4, texture { Flute_Steel } texture { Land_Steel }
                    texture { Margin_Steel } texture { Flank_Steel } }
  face_indices {
    (Rows - 1) * Cols * 2,
    #for (J, 0, Rows - 2)
      #for (I, 0, Cols - 1)
        #local I2 = mod(I + 1, Cols);
        #local T = Kind[J][I];
        #if (Kind[J][I] = 3 | Kind[J + 1][I] = 3 | Kind[J][I2] = 3 | Kind[J + 1][I2] = 3)
          #if (Kind[J][I] = 3 & Kind[J + 1][I] = 3 & Kind[J][I2] = 3 & Kind[J + 1][I2] = 3)
            #local T = 3;
          #end
        #end
        #local A = J * Cols;
        <A + I, A + I2, A + Cols + I2>, T,
        <A + I, A + Cols + I2, A + Cols + I>, T,
      #end
    #end
  }
}

// The chuck's jaws have rubbed the end of the shank, and someone has held
// it between finger and thumb.
#declare Shank_Print = PB_Fingerprint_Layer(1.1, 0.05, 0.3)
#declare Shank_Steel = texture {
  pigment { rgb <0.66, 0.665, 0.67> }
  finish { Drill_Steel_Finish }
}
texture {
  pigment {
    // scuffed by the chuck's jaws in three bands along the end of the shank
    function {
      max(0, 1 - (x + Shank_L) / 2.6)
      * (0.5 + 0.5 * cos(3 * atan2(z, y) + 0.4))
      * f_noise3d(x * 6, y * 40, z * 40)
    }
    color_map {
      [0.00 rgbt <0.8, 0.8, 0.8, 1>]
      [0.15 rgbt <0.8, 0.8, 0.8, 0.85>]
      [0.45 rgbt <0.8, 0.8, 0.8, 0.5>]
    }
  }
  finish { ambient 0 diffuse 0.45 specular 0.2 roughness 0.05 }
}
texture { Shank_Print rotate <10, 20, 0> translate <-2.8, 0.2, -0.55> }

#declare Shank = union {
  cylinder { <-Shank_L + Chamfer, 0, 0>, <X0, 0, 0>, R }
  // the end of the shank: a slight chamfer, its edge broken
  cone { <-Shank_L, 0, 0>, R - Chamfer, <-Shank_L + Chamfer, 0, 0>, R }
  texture { Shank_Steel }
}

#declare Drill = union {
  object { Body }
  object { Shank }
}

// Where the bar lies on the board, the light from the whole room is cut
// off in a narrow strip under it: darkest along the line it touches,
// fading out within a few millimetres. The bounce light alone leaves this
// strip too pale, so it is laid on the board as a film.
#declare Contact = box {
  <-Shank_L - 0.3, 0, -2.5>, <Tip_X + 0.2, 0.0004, 2.5>
  pigment {
    function {
      min(1, 0.7 * exp(-pow(z / 0.45, 2)) + 0.45 * exp(-pow(z / 1.4, 2)))
      * min(1, max(0, (x + Shank_L + 0.05) / 0.25)) * min(1, max(0, (Tip_X - 0.05 - x) / 0.3))
    }
    color_map { [0 rgbt <0.05, 0.02, 0.01, 1>] [1 rgbt <0.04, 0.015, 0.008, 0.08>] }
  }
  finish { ambient 0 diffuse 0.8 }
  no_shadow
}
object {
  Contact
  translate <-(Tip_X - Shank_L) / 2, 0, 0>
  rotate y * -6
  translate <0, 0, 0.2>
}

// A small lamp from the right, for the drill alone: it lights the ground
// flanks of the point, which face away from the key light, without
// brightening the board.
light_group {
  light_source { <70, 35, -25> color rgb 0.45 }
  object {
    Drill
    rotate x * 65                        // a flank of the point toward the camera, so the cone shows
    translate <-(Tip_X - Shank_L) / 2, R, 0>
    rotate y * -6                        // rising slightly to the right
    translate <0, 0, 0.2>
  }
  global_lights on
}
