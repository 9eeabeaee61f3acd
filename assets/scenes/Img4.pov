// A large steel twist drill lying on an orange-brown wooden board: round
// shank on the left, two helical flutes, and the point on the right.
// Units are centimetres; the board's face is the plane y = 0.
#version 3.7;

#include "photo-b.inc"

// a quick look: povray Declare=Draft=1
#ifdef (Draft) PB_Settings(25, 1.2) #else PB_Settings(90, 0.6) #end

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
  z + 0.9 * (f_noise3d(x * 0.045, 0.3, z * 0.07) - 0.5)
    + 0.2 * (f_noise3d(x * 0.22, 1.7, z * 0.5) - 0.5)
    // and the fibres round the bit do not sway as one: a hand's width
    // across they bend their own way, so the lines close up and part
    + 0.45 * (f_noise3d(x * 0.11, 5.1, z * 0.3) - 0.5)
    + 0.02 * (f_noise3d(x * 1.1, 3.9, z * 2.0) - 0.5)
}
// line count across the grain: about eight lines a centimetre on average,
// but bunched and spread in runs
#declare F_K = function(G) {
  G * 8.0 + 8.5 * (f_noise3d(G * 0.9, 0.6, 2.2) - 0.5) + 3.0 * (f_noise3d(G * 3.1, 4.4, 0.8) - 0.5)
  + 10 * (f_noise3d(G * 0.25, 8.1, 3.3) - 0.5)
}
#declare F_Line_Of = function(K, x) {
  // each line its own strength and width, and it fades in and out along
  // its length
  pow(max(0, 1 - abs(K - floor(K) - 0.5) / (0.10 + 0.22 * f_noise3d(floor(K) * 0.71, 5.5, 0.3))), 1.5)
  // most barely there, a few standing out
  * (0.08 + pow(f_noise3d(floor(K) * 0.37, 1.1, x * 0.12), 3) * 2.8)
}
#declare F_Lines = function(x, y, z) { min(1, F_Line_Of(F_K(F_G(x, z)), x)) }
// a second, finer and fainter set: the fibres between the lines
#declare F_Fibre = function(x, y, z) {
  f_noise3d(x * 0.8, 7.7, F_G(x, z) * 55)
}
// pores: short dark dashes lying along the fibres, a pixel or two across
// at this distance and a few millimetres long, thicker in some runs of the
// grain than in others; finer than that the camera only averages them away
#declare F_Pore = function(x, y, z) {
  f_noise3d(x * 5.5, 2.2, F_G(x, z) * 34)
  + 0.16 * (f_noise3d(x * 0.35, 4.0, F_G(x, z) * 2.5) - 0.5)
}
// flecks: short, pale, glossy ribbons where a ray was cut across, lighter
// than the fibres round them
#declare F_Fleck = function(x, y, z) {
  f_noise3d(x * 3.6, 6.6, F_G(x, z) * 20)
  + 0.2 * (f_noise3d(x * 0.5, 1.9, F_G(x, z) * 1.7) - 0.5)
}
// colour streaks along the plank
#declare F_Streak = function(x, y, z) {
  0.65 * f_noise3d(x * 0.045, 6.1, F_G(x, z) * 0.32) + 0.35 * f_noise3d(x * 0.14, 2.9, F_G(x, z) * 1.4)
}
// The growth rings. The plank was sawn flat, along the trunk a little to one
// side of the heart, and the trunk was not quite straight: a ring shows
// where the cut passes through it, as two lines that run along the board
// and, where the cut goes deeper toward the heart, close in a long arch.
// The heart lies below the board at a depth that shrinks toward the right,
// a couple of centimetres in front of the bit, wandering a little.
#declare F_Heart_Z = function(x) { -2.4 + 0.05 * x + 1.2 * (f_noise3d(x * 0.05, 4.4, 1.9) - 0.5) }
#declare F_Heart_D = function(x) {
  max(0.2, 2.8 - 0.1 * (x + 14) + 0.4 * (f_noise3d(x * 0.09, 7.3, 0.6) - 0.5))
}
// distance from the heart across the board's face, a little lopsided
#declare F_Ring_R = function(x, z) {
  sqrt(pow((F_G(x, z) - F_Heart_Z(x)) * (1 + 0.22 * (f_noise3d(x * 0.06, z * 0.15, 5.5) - 0.5)), 2)
       + pow(F_Heart_D(x), 2))
}
// ring count: about three a centimetre, but a tree grows in good runs and
// bad: a few wide years, then several crowded into a millimetre or two.
// The trunk swelled and narrowed along its length too, so the same years
// lie wider apart at one end of the plank than at the other, and the rings
// close up and fan out along the board instead of running parallel.
#declare F_Ring_K = function(Rr, x) {
  Rr * 2.9 * (1 + 0.45 * (f_noise3d(x * 0.07, 2.6, Rr * 0.2) - 0.5))
  + 2.6 * (f_noise3d(Rr * 0.5, 3.3, 0.7) - 0.5) + 1.0 * (f_noise3d(Rr * 1.5, 6.2, 1.4) - 0.5)
  + 0.35 * (f_noise3d(Rr * 4.0, 1.2, 4.4) - 0.5)
}
// within a year the pale early wood darkens into the late wood, which ends
// sharply where the next spring's growth begins; some years darker than
// others, and each fading a little along its length
// (a dry summer leaves a thin band of late wood, a wet one a broad one)
#declare F_Late = function(K) { 0.2 + 0.55 * f_noise3d(floor(K) * 0.77, 9.1, 0.4) }
#declare F_Year = function(K, x) {
  min(pow(max(0, (K - floor(K) - F_Late(K)) / (0.92 - F_Late(K))), 1.5), (1 - (K - floor(K))) / 0.06)
  * (0.3 + 0.95 * f_noise3d(floor(K) * 0.53, 2.0, x * 0.07))
}
#declare F_Rings = function(x, y, z) { min(1, F_Year(F_Ring_K(F_Ring_R(x, z), x), x)) }
// lacquered and rubbed down: a faint satin sheen where the softboxes mirror
#declare Board_Finish = finish { ambient 0 diffuse 0.8 specular 0.16 roughness 0.022 }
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
        [0.30 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 0.85>]
        [1.00 rgbt <Wood_Dark.x * 0.8, Wood_Dark.y * 0.75, Wood_Dark.z * 0.7, 0.5>]
      }
    }
    finish { Board_Finish }
  }
  texture {
    pigment {
      function { F_Rings(x, y, z) }
      color_map {
        [0.00 rgbt <0.30, 0.10, 0.025, 1>]
        [0.50 rgbt <0.30, 0.10, 0.025, 0.62>]
        [1.00 rgbt <0.22, 0.07, 0.016, 0.22>]
      }
    }
    finish { Board_Finish }
  }
  texture {
    pigment {
      function { F_Pore(x, y, z) }
      color_map {
        [0.00 rgbt <0.12, 0.04, 0.012, 1>]
        [0.69 rgbt <0.12, 0.04, 0.012, 1>]
        [0.77 rgbt <0.10, 0.035, 0.01, 0.25>]
      }
    }
    finish { Board_Finish }
  }
  texture {
    pigment {
      function { F_Fleck(x, y, z) }
      color_map {
        [0.00 rgbt <0.74, 0.36, 0.11, 1>]
        [0.71 rgbt <0.74, 0.36, 0.11, 1>]
        [0.79 rgbt <0.74, 0.36, 0.11, 0.5>]
      }
    }
    finish { Board_Finish specular 0.12 }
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
  // two scratches across the grain, where a tool was dragged: the fibres
  // torn up lighter
  texture {
    pigment {
      function {
        max(
          exp(-pow((z + 4.1 + 0.24 * (x + 7) + 0.04 * sin(x * 1.7)) / 0.018, 2))
            * max(0, min(1, (x + 8.4) / 0.4)) * max(0, min(1, (-4.6 - x) / 0.8)),
          0.7 * exp(-pow((z + 5.3 + 0.31 * (x + 6.2)) / 0.012, 2))
            * max(0, min(1, (x + 6.6) / 0.3)) * max(0, min(1, (-5.4 - x) / 0.5)))
        * (0.4 + 0.6 * f_noise3d(x * 4, 0.5, z * 4))
      }
      color_map {
        [0.0 rgbt <0.78, 0.50, 0.28, 1>]
        [1.0 rgbt <0.78, 0.50, 0.28, 0.35>]
      }
    }
    finish { ambient 0 diffuse 0.85 }
  }
  rotate y * -9                   // the plank lies a little askew
}

// The board was brushed off before the shot.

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
#declare R_Clear = 0.94 * R;            // body clearance behind the margin
#declare Flute_W = 0.42;                // share of each half that is flute
#declare Margin_W = 0.10;               // share of each half that is margin
#declare Body_L = 11.6;
#declare Turns = 1.9;                   // a 30 degree helix, as on a jobber drill
#declare Twist = 2 * pi * Turns / Body_L;
#declare Runout = 2.2;
#declare Half_Point = 59;               // the usual 118 degree point
#declare Tip_X = Body_L + R / tan(radians(Half_Point));
#declare Shank_L = 5.6;
#declare Chamfer = 0.2;                 // the shank's end, turned off at 45 degrees
// how far the bit is turned about its axis. Seen from the side only one
// flank faces the camera; turned like this, one lip runs along the top of
// the point from the rim's corner down to the apex, with its flute open
// behind it, and the flank trails away below it to the heel, so the end
// reads as a ground cone with its apex on the axis and a cutting edge.
// Turned so that the lip lies on the outline instead, the flank seen is the
// one behind it, bounded by its heel, and the end looks cut off aslant.
#ifndef (Roll) #declare Roll = 110; #end
// the camera looks down on the bar from about 30 degrees above the board, so
// the face it sees lies some 60 degrees round from the top, less the roll
#declare Shank_Face = radians(-60.6 - Roll);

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
// The point: the fluted bar cut by the 118 degree cone about its axis, in
// two flanks, one behind each lip. Each flank is the cone with a little
// relief: it falls away below the cone the further round behind its lip a
// point lies, so that only the lip cuts and the heel clears the bottom of
// the hole, but not so much that the outline stops being a cone. The lip is
// where the flank meets the flute's cutting wall, which is why it stands on
// the cone itself. At the apex the two flanks do not meet in a needle: each
// is swept along a short line across the web, so where they meet they leave
// the chisel edge, as long as the web is wide, running across the apex
// through the bottoms of the two flutes (beyond the web the flutes have
// taken the steel away, so the edge ends there).
#declare Chisel_X = Tip_X;
#declare Chisel_U = 0.23;               // where the flute's floor is deepest
#declare Chisel_Th = pi * Chisel_U - Twist * Tip_X;
#declare Chisel_C = cos(Chisel_Th);
#declare Chisel_S = sin(Chisel_Th);
#declare Chisel_Half = Web_R;
#ifndef (Relief_K) #declare Relief_K = 0.14; #end // fall below the cone, per cm squared and radian
// across and along the chisel edge
#declare F_Ch_A = function(y, z) { y * Chisel_C + z * Chisel_S }
#declare F_Ch_B = function(y, z) { z * Chisel_C - y * Chisel_S }
// which flank: 0 on one side of the chisel edge, 1 on the other
#declare F_Side = function(y, z) { select(F_Ch_B(y, z), 1, 0) }
// how far round behind its lip a point lies (the lip follows the flute's
// cutting wall as it turns); nothing ahead of the lip, in the flute
#declare F_Behind_Raw = function(x, y, z) {
  pi * (1 + F_Side(y, z)) - Twist * x - atan2(z, y)
}
#declare F_Behind = function(x, y, z) {
  max(0, F_Behind_Raw(x, y, z) - 2 * pi * floor((F_Behind_Raw(x, y, z) + pi) / (2 * pi)))
}
// how far below the apex a flank lies here, along the axis
// how far a point lies from the chisel edge, across the axis
#declare F_Rho = function(y, z) {
  sqrt(pow(max(0, abs(F_Ch_A(y, z)) - Chisel_Half), 2) + pow(F_Ch_B(y, z), 2))
}
#declare F_Flank_D = function(x, y, z) {
  F_Rho(y, z) / Tan_P + Relief_K * pow(F_Rho(y, z), 2) * F_Behind(x, y, z)
}
// the radius at which the flank crosses the row at X along the ray at Th,
// or Rr if it does not cut the bar there; the flank is deeper further out
#macro Flank_Cut(X, Th, Rr)
  #local D = Chisel_X - X;
  #local Cth = cos(Th);
  #local Sth = sin(Th);
  #if (F_Flank_D(X, Rr * Cth, Rr * Sth) <= D)
    #local Rc = Rr;
  #else
    #local Lo = 0;
    #local Hi = Rr;
    #for (Step, 1, 14)
      #local Mid = (Lo + Hi) / 2;
      #if (F_Flank_D(X, Mid * Cth, Mid * Sth) > D)
        #local Hi = Mid;
      #else
        #local Lo = Mid;
      #end
    #end
    #local Rc = (Lo + Hi) / 2;
  #end
  Rc
#end
#declare N_Fl = 64;                     // columns over a flute, closer at its walls
#declare N_Cl = 30;                     // over the clearance
#declare N_Mg = 10;                     // over the step and the margin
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
#declare Rows_Tip = 80;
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
#declare Kind = array[Rows][Cols];      // 0 flute, 1 clearance, 2 margin, 3 and 4 the flanks
#for (J, 0, Rows - 1)
  #local X = Row_X(J);
  #for (I, 0, Cols - 1)
    #local K = mod(I, Half);
    #local U = Col_U[K];
    #local Rl = F_Land(U, X);
    #local Rr = F_Section(U, X);
    #local Kd = (Rr < Rl - 0.003 ? 0 : (U > 1 - Margin_W - 0.01 ? 2 : 1));
    #local Th = pi * (U + (I >= Half ? 1 : 0)) - Twist * X;
    #if (X > Body_L - 0.3)
      #local Rc = Flank_Cut(X, Th, Rr);
      #if (Rc < Rr - 1e-5)
        #local Rr = Rc;
        #local Kd = 3 + F_Side(cos(Th), sin(Th));
      #end
    #end
    #declare Pos[J][I] = <X, Rr * cos(Th), Rr * sin(Th)>;
    #declare Kind[J][I] = Kd;
  #end
#end
// normals from the neighbours on the same surface, so that the lips where
// a flank meets its flute, and the chisel edge where the flanks meet, stay
// sharp
#macro Surf(Kd) (Kd >= 3 ? Kd : 0) #end
#macro Nrm(J, I)
  #local Ia = mod(I - 1 + Cols, Cols);
  #local Ib = mod(I + 1, Cols);
  #local T3 = Surf(Kind[J][I]);
  #if (Surf(Kind[J][Ia]) != T3) #local Ia = I; #end
  #if (Surf(Kind[J][Ib]) != T3) #local Ib = I; #end
  #local Ja = max(J - 1, 0);
  #local Jb = min(J + 1, Rows - 1);
  #if (Surf(Kind[Ja][I]) != T3) #local Ja = J; #end
  #if (Surf(Kind[Jb][I]) != T3) #local Jb = J; #end
  #local Nv = vcross(Pos[Jb][I] - Pos[Ja][I], Pos[J][Ib] - Pos[J][Ia]);
  #if (vlength(Nv) < 1e-12)
    #local Nv = <1, 0, 0>;
  #end
  #local Nv = vnormalize(Nv);
  // outward
  #if (vdot(Nv, <0, Pos[J][I].y, Pos[J][I].z>) + (Kind[J][I] >= 3 ? vdot(Nv, x) : 0) < 0)
    #local Nv = -Nv;
  #end
  Nv
#end
// Ground high-speed steel: bright, but the grinding has left it satin
// rather than a mirror, with a broad, smeared highlight.
#declare Drill_Steel_Finish = finish {
  ambient 0
  diffuse 0.30
  brilliance 1.6
  specular 0.28
  roughness 0.02
  metallic 0.8
  reflection { 0.36, 0.55 metallic 0.85 }
  conserve_energy
}
// The wheel leaves fine lines round the bar, bunched and uneven, and the
// ground surface faintly wavy; a reflected light breaks up along them.
#declare F_Grind = function(x, y, z) {
  0.5 * f_noise3d(x * 16, 0.2, 0.3) + 0.3 * f_noise3d(x * 5, 3.1, atan2(z, y) * 0.6)
  + 0.2 * f_noise3d(x * 1.3, y * 4, z * 4)
}
// and no wheel runs quite true: the ground face wanders a little over a
// centimetre or so, enough to bend a mirrored softbox's edge
#ifndef (Wave) #declare Wave = 0.6; #end
#declare Ground_Lines = normal {
  average
  normal_map {
    [2 function { F_Grind(x, y, z) } 0.075]
    [1 function { (f_noise3d(x * 1.1, y * 1.6 + 3, z * 1.6) + 0.4 * f_noise3d(x * 3.3, y * 3, z * 3)) / 1.4 } Wave]
  }
}
// Grinding the point heats it: a faint, patchy straw to bronze over the
// last centimetre or so, strongest on the flanks and the lips.
#declare F_Heat = function(x, y, z) {
  max(0, min(1, (x - Body_L + 1.1) / 1.4))
  * (0.55 + 0.6 * f_noise3d(x * 2.5, y * 5, z * 5))
}
// The lands are what is left of the bar the flutes were cut from: ground
// with it, just under its size, so they take the light as the shank does and
// its long highlight runs on along them from land to land.
#declare Clearance_Pigment = pigment {
  function { f_noise3d(x * 0.8, y * 3, z * 3) }
  color_map { [0 rgb <0.63, 0.635, 0.64>] [1 rgb <0.71, 0.715, 0.72>] }
}
// the step down from the margin: a thin line of shade along it
#declare U_Step = 1 - Margin_W - 0.012;
#declare Land_Cut = texture {
  pigment {
    function { exp(-pow((F_U(x, y, z) - U_Step) / 0.011, 2)) }
    pigment_map {
      [0 function { F_Heat(x, y, z) * 0.6 }
         pigment_map { [0 Clearance_Pigment] [1 rgb <0.66, 0.52, 0.34>] }]
      [1 rgb <0.30, 0.30, 0.31>]
    }
  }
  normal { Ground_Lines }
  // the clearance never touches the hole, so it keeps the coarser wheel's
  // grey satin instead of the margin's polish
  finish { Drill_Steel_Finish diffuse 0.36 specular 0.3 roughness 0.03 reflection { 0.30, 0.46 metallic 0.85 } }
}
// A greasy fingertip pressed on the steel: an oval of oily film that takes
// the mirror's edge off, lighter over the dark reflections and duller over
// the bright ones, with the ridges showing in it where the film is thick.
// Centred on the origin in its x-z plane, Size long; placed like the
// fingerprint layer.
#macro Oil_Print(Size, Ridge, Strength, Seed)
texture {
  pigment {
    function {
      max(0, min(1, (1 - pow(pow(x / (0.5 * Size), 2) + pow(z / (0.36 * Size), 2), 0.5)
                       * (0.8 + 0.4 * f_noise3d(x / Size * 5 + Seed, 2, z / Size * 5))) / 0.25))
      * (0.6 + 0.4 * (0.5 + 0.5 * sin(2 * pi / Ridge
          * (sqrt(pow(x * 1.2, 2) + pow(z, 2)) + 0.5 * Size * (f_noise3d(x / Size * 3 + Seed, 0, z / Size * 3) - 0.5)
             + 0.12 * Size * (f_noise3d(x / Size * 9, 1, z / Size * 9 + Seed) - 0.5))))
         // thicker on one side, where the finger pressed harder
         * (0.75 + 0.5 * f_noise3d(x / Size * 1.5, 4 + Seed, z / Size * 1.5)))
    }
    color_map {
      [0.0 rgbt <0.80, 0.79, 0.77, 1>]
      [1.0 rgbt <0.80, 0.79, 0.77, 1 - Strength>]
    }
  }
  finish { ambient 0 diffuse 0.75 specular 0.1 roughness 0.08 }
}
#end
// Steel left in a damp drawer: faint patches of bronze and brown tarnish
// along the shank, and here and there a darker spot.
#declare Tarnish = texture {
  pigment {
    function { f_noise3d(x * 0.7 + 4, y * 2.5, z * 2.5) + 0.35 * f_noise3d(x * 4, y * 9, z * 9) }
    color_map {
      [0.00 rgbt <0.62, 0.48, 0.32, 1>]
      [0.74 rgbt <0.62, 0.48, 0.32, 1>]
      [0.86 rgbt <0.60, 0.45, 0.29, 0.6>]
      [1.05 rgbt <0.44, 0.33, 0.23, 0.42>]
    }
  }
  finish { ambient 0 diffuse 0.5 specular 0.1 roughness 0.06 }
}
// a print on the lands near the point, where the bit was picked up
#declare Land_Print = Oil_Print(1.3, 0.06, 0.8, 3.7)
// the lands' polish uneven: a thin film of grease in patches along them
#declare Land_Smudge = texture {
  pigment {
    function { f_noise3d(x * 0.6, y * 1.5, z * 1.5) + 0.3 * f_noise3d(x * 2.5, y * 5, z * 5) }
    color_map {
      [0.00 rgbt <0.45, 0.44, 0.42, 1>]
      [0.55 rgbt <0.45, 0.44, 0.42, 1>]
      [0.85 rgbt <0.40, 0.39, 0.37, 0.5>]
    }
  }
  finish { ambient 0 diffuse 0.45 specular 0.05 roughness 0.1 }
}
#declare Land_Cut_Used = texture { Land_Cut } texture { Land_Smudge }
  texture { Land_Print rotate y * -25 rotate x * degrees(Shank_Face) translate x * 7.4 }
// how hot the bar got where the fluting wheel ran out, 0 .. 1
// (it runs on a little way past the start of the flutes, fading there)
#declare F_Shank_Heat = function(x, y, z) {
  max(0, min(1, (x + 1.5) / 1.4, 1 - x / 1.3)) * (0.45 + 0.7 * f_noise3d(x * 1.8, y * 4, z * 4))
}
// Finished between centres and then rubbed in and out of a collet: faint,
// uneven streaks run along the bar, some lighter, some darker.
#declare Shank_Lines = texture {
  pigment {
    function {
      0.65 * f_noise3d(x * 0.35, y * 70, z * 70) + 0.35 * f_noise3d(x * 1.5, y * 22, z * 22)
    }
    color_map {
      [0.00 rgbt <0.28, 0.28, 0.29, 0.4>]
      [0.30 rgbt <0.40, 0.40, 0.41, 1>]
      [0.70 rgbt <0.90, 0.90, 0.91, 1>]
      [1.00 rgbt <0.95, 0.95, 0.96, 0.6>]
    }
  }
  normal { function { f_noise3d(x * 0.4, y * 90, z * 90) } 0.12 }
  finish { ambient 0 diffuse 0.5 specular 0.3 roughness 0.03 }
}
// Where the fluting wheel ran out the bar got hot: a faint, patchy straw
// going bluish right at the run-out, fading back along the shank.
#declare Shank_Heat = texture {
  pigment {
    function { F_Shank_Heat(x, y, z) }
    color_map {
      [0.00 rgbt <0.80, 0.66, 0.40, 1>]
      [0.35 rgbt <0.80, 0.64, 0.38, 0.6>]
      [0.70 rgbt <0.70, 0.52, 0.36, 0.45>]
      [1.00 rgbt <0.40, 0.46, 0.70, 0.4>]
    }
  }
  finish { ambient 0 diffuse 0.5 specular 0.2 roughness 0.05 }
}
// The shank was finished lengthwise as well: a belt run along it left fine
// straight lines, some deeper than others, that stripe the mirrored bands.
#declare Shank_Ground = normal {
  average
  normal_map {
    [3 Ground_Lines]
    [2 function { 0.6 * f_noise3d(x * 0.3, y * 14, z * 14) + 0.4 * f_noise3d(x * 0.5, y * 28 + 2, z * 28) } 0.3]
  }
}
#declare Shank_Steel = texture {
  pigment {
    function { F_Shank_Heat(x, y, z) }
    pigment_map {
      [0.0 function { f_noise3d(x * 0.8, y * 3, z * 3) }
           color_map { [0 rgb <0.64, 0.645, 0.65>] [1 rgb <0.72, 0.725, 0.73>] }]
      [0.4 rgb <0.72, 0.66, 0.54>]
      [0.75 rgb <0.66, 0.56, 0.46>]
      [1.0 rgb <0.50, 0.53, 0.66>]
    }
  }
  normal { Shank_Ground }
  finish { Drill_Steel_Finish specular 0.4 reflection { 0.44, 0.62 metallic 0.85 } }
}
#declare Shank_Round = texture { Shank_Steel } texture { Shank_Lines } texture { Shank_Heat }
// where the flutes run out the land is still the shank's round, ground and
// marked as the shank is; it darkens as the clearance grows
#declare Land_Steel = texture {
  function { F_Depth(x) }
  texture_map {
    [0 Shank_Round]
    [1 Land_Cut_Used]
  }
}
// the margins are ground brightest and rubbed brighter still in patches,
// duller in others where the hole's walls did not reach
#declare Margin_Body = texture {
  pigment {
    function { 0.6 * f_noise3d(x * 1.3, y * 4, z * 4) + 0.4 * f_noise3d(x * 6, y * 12, z * 12) }
    color_map { [0.25 rgb <0.66, 0.665, 0.67>] [0.5 rgb <0.86, 0.865, 0.87>] [0.75 rgb <0.96, 0.96, 0.965>] }
  }
  normal { Ground_Lines }
  finish { Drill_Steel_Finish diffuse 0.42 specular 0.7 reflection { 0.55, 0.8 metallic 0.85 } }
}
// Along the margin's leading edge, where it meets the next flute, the
// grinding left a hair of a chamfer and in places a burr: it glints where
// it happens to face a light and goes dull or breaks off in between.
#declare F_Burr = function(x) {
  0.65 * f_noise3d(x * 1.7, 0.7, 1.3) + 0.35 * f_noise3d(x * 7, 2.1, 0.4)
}
#declare Margin_Chamfer = texture {
  function { F_Burr(x) }
  texture_map {
    [0.40 pigment { rgb <0.30, 0.30, 0.31> }
          finish { ambient 0 diffuse 0.5 specular 0.1 roughness 0.05 reflection { 0.1 metallic 0.8 } }]
    [0.56 pigment { rgb <0.70, 0.70, 0.71> }
          finish { Drill_Steel_Finish diffuse 0.45 specular 0.5 reflection { 0.45, 0.6 metallic 0.85 } }]
    [0.72 pigment { rgb <0.92, 0.92, 0.93> }
          finish { ambient 0 diffuse 0.8 emission 0.12 specular 0.8 roughness 0.01 reflection { 0.35 metallic 0.8 } }]
  }
}

// The flutes are ground too, along the helix, but on a formed wheel that
// leaves them less fine than the lands: grey steel with a satin sheen that
// mirrors the board's warm brown and the room in soft, smeared patches, and
// here and there a mottle of tempering scale not quite ground off. The
// groove's two faces curve in toward the web; the deeper a point lies, the
// less of the room it sees, so each face darkens toward the web, whose
// floor is the darkest line on the bit, but nowhere goes black.
#declare Flute_Scale = pigment {
  function { 0.6 * f_noise3d(x * 1.6, y * 6, z * 6) + 0.4 * f_noise3d(x * 7, y * 20, z * 20) + F_Heat(x, y, z) * 0.3 }
  color_map {
    [0.30 rgb <0.50, 0.505, 0.51>]
    [0.55 rgb <0.58, 0.58, 0.585>]
    [0.72 rgb <0.55, 0.53, 0.50>]
    [0.85 rgb <0.50, 0.45, 0.38>]
  }
}
// how deep in the groove a point lies: 0 on the web, 1 at the rim; uneven
// along the groove, as the wheel wandered
#declare F_Groove_D = function(x, y, z) {
  min(1, max(0, (sqrt(y * y + z * z) - Web_R) / (R - Web_R)
    + 0.18 * (f_noise3d(x * 0.9, y * 1.5, z * 1.5) - 0.5)))
}
// the wheel's lines run along the helix: across the section they are
// bunched and uneven, along it they hardly change
#declare F_Flute_Lines = function(x, y, z) {
  0.6 * f_noise3d(sqrt(y * y + z * z) * 60, (atan2(z, y) + Twist * x) * 0.4, 0.7)
  + 0.4 * f_noise3d(sqrt(y * y + z * z) * 17, (atan2(z, y) + Twist * x) * 1.5, 2.9)
}
#declare Flute_Plain = texture {
  pigment {
    function { F_Groove_D(x, y, z) }
    pigment_map {
      [0.00 rgb <0.11, 0.11, 0.115>]
      [0.30 Flute_Scale color_map { [0.30 rgb 0.25] [0.55 rgb 0.29] [0.80 rgb <0.30, 0.27, 0.24>] }]
      [0.75 Flute_Scale]
    }
  }
  normal {
    average
    normal_map {
      [2 function { F_Flute_Lines(x, y, z) } 0.12]
      [1 granite 0.03 scale 0.12]
    }
  }
  finish {
    ambient 0 diffuse 0.34 brilliance 1.4 specular 0.3 roughness 0.035 metallic 0.8
    reflection { 0.22, 0.42 metallic 0.85 }
    conserve_energy
  }
}
// the point's flanks are ground on a finer wheel and left matt: paler than
// the polished lands, they scatter the light rather than mirror it
#declare Flank_Plain = texture {
  pigment {
    function { F_Heat(x, y, z) }
    color_map { [0 rgb <0.60, 0.605, 0.61>] [0.6 rgb <0.62, 0.59, 0.53>] [1 rgb <0.60, 0.54, 0.46>] }
  }
  normal { function { f_noise3d(y * 14 + z * 5, 0.5, x * 3) } 0.06 }
  finish {
    ambient 0 diffuse 0.45 brilliance 1.1 specular 0.14 roughness 0.05 metallic 0.6
    reflection { 0.05, 0.12 metallic 0.8 }
    conserve_energy
  }
}
// The lips are honed keen and catch the light along their whole length, a
// bright line where each flank meets its flute; across the middle, where
// the two flanks meet, the chisel edge is a short dark crease.
// where round its half the cutting wall of the flute stands at radius Rr
#declare F_Wall_U = function(Rq) {
  Flute_W * pow(max(0, (1 - pow(1 - max(0, min(1, (R - Rq) / (R - Web_R))), 1 / 2.2)) / 2), 1 / 1.15)
}
// near a lip: how far round the flank a point lies from the cutting wall
#declare F_Lip_D = function(Uq, Rq) { (F_Wall_U(Rq) - select(Uq - 0.8, Uq, Uq - 1)) * pi * Rq }
#declare F_Lip = function(x, y, z) {
  max(0, 1 - abs(F_Lip_D(F_U(x, y, z), sqrt(y * y + z * z))) / 0.03)
}
// the chisel edge: a thin crease where the two flanks meet across the web
#declare F_Chisel = function(x, y, z) {
  max(0, 1 - abs(F_Ch_B(y, z)) / 0.025) * max(0, min(1, (Chisel_Half + 0.02 - abs(F_Ch_A(y, z))) / 0.02))
}
// the flute's cutting wall right at the lip: how far in front of the end
// of the bar a point lies along the axis
#declare F_End_X = function(x, y, z) { Chisel_X - F_Flank_D(x, y, z) - x }
#declare Flute_Steel = texture {
  function {
    select(F_U(x, y, z) - Flute_W / 2, max(0, 1 - F_End_X(x, y, z) / 0.035), 0)
  }
  texture_map {
    [0 Flute_Plain]
    [1 pigment { rgb <0.95, 0.95, 0.96> }
       finish { ambient 0 diffuse 0.8 emission 0.3 specular 0.8 roughness 0.01
                reflection { 0.3 metallic 0.8 } }]
  }
}
#declare Flank_Steel = texture {
  function { 0.5 + 0.5 * pow(F_Lip(x, y, z), 0.7) - 0.5 * F_Chisel(x, y, z) }
  texture_map {
    [0.0 pigment { rgb <0.08, 0.08, 0.085> } finish { ambient 0 diffuse 0.3 }]
    [0.5 Flank_Plain
         normal {
           average
           normal_map {
             [1 function { f_noise3d(y * 14 + z * 5, 0.5, x * 3) } 0.06]
             // the wheel's arcs, swept round the point as it was ground
             [1 function { f_noise3d(sqrt(y * y + z * z) * 40, 0.5, 1.3) } 0.05]
           }
         }]
    [1.0 pigment { rgb <0.95, 0.95, 0.96> }
         finish { ambient 0 diffuse 0.8 emission 0.3 specular 0.8 roughness 0.01
                  reflection { 0.3 metallic 0.8 } }]
  }
}

#declare Margin_Body_Used = texture { Margin_Body } texture { Land_Smudge }
  texture { Land_Print rotate y * -25 rotate x * degrees(Shank_Face) translate x * 7.4 }
#declare Margin_Used = texture {
  function { max(0, min(1, (F_U(x, y, z) - (1 - 0.032)) / 0.006)) }
  texture_map {
    [0 Margin_Body_Used]
    [1 Margin_Chamfer]
  }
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
  #ifdef (Flat)
  // a look at the shape alone: each surface one flat colour
  texture_list { 5, texture { pigment { rgb <0.2, 0.3, 0.9> } finish { ambient 0.3 diffuse 0.7 } }
                    texture { pigment { rgb <0.9, 0.9, 0.2> } finish { ambient 0.3 diffuse 0.7 } }
                    texture { pigment { rgb <0.2, 0.8, 0.2> } finish { ambient 0.3 diffuse 0.7 } }
                    // the flanks shade from red at the lip to white at the heel
                    texture { pigment { function { F_Behind(x, y, z) / 2 } color_map { [0 rgb <0.9, 0.1, 0.1>] [1 rgb 1] } }
                              finish { ambient 0.3 diffuse 0.7 } }
                    texture { pigment { function { F_Behind(x, y, z) / 2 } color_map { [0 rgb <0.9, 0.1, 0.9>] [1 rgb 1] } }
                              finish { ambient 0.3 diffuse 0.7 } } }
  #else
  texture_list { 5, texture { Flute_Steel } texture { Land_Steel }
                    texture { Margin_Used } texture { Flank_Steel } texture { Flank_Steel } }
  #end
  face_indices {
    (Rows - 1) * Cols * 2,
    #for (J, 0, Rows - 2)
      #for (I, 0, Cols - 1)
        #local I2 = mod(I + 1, Cols);
        #local T = Kind[J][I];
        #local A = J * Cols;
        <A + I, A + I2, A + Cols + I2>, T,
        <A + I, A + Cols + I2, A + Cols + I>, T,
      #end
    #end
  }
}

// The shank: ground round like the margins. The chuck's jaws have rubbed
// its end in three places and someone has held it between finger and thumb.
#declare Shank_Scuff = texture {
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
#declare Shank_Print = Oil_Print(1.2, 0.055, 0.65, 0)
// Handled and put away unwiped: dull, greasy smudges where fingers held it,
// which take the shine off the steel in blotches.
#declare Smudge = texture {
  pigment {
    function { f_noise3d(x * 0.9, y * 2.2, z * 2.2) + 0.35 * f_noise3d(x * 3.5, y * 7, z * 7) }
    color_map {
      [0.00 rgbt <0.50, 0.48, 0.44, 1>]
      [0.66 rgbt <0.46, 0.44, 0.41, 1>]
      [0.82 rgbt <0.44, 0.42, 0.39, 0.75>]
      [1.00 rgbt <0.42, 0.40, 0.37, 0.6>]
    }
  }
  finish { ambient 0 diffuse 0.5 specular 0.06 roughness 0.1 }
}

// The end of the shank was turned off on a lathe: a bright, finely ringed
// chamfer, duller than the ground bar and rougher, so that it takes the key
// light from the left as a pale rim instead of mirroring the room; its
// edges knocked about in the drawer.
#declare Shank_End = texture {
  pigment {
    function { f_noise3d(x * 3, y * 9, z * 9) }
    color_map { [0 rgb <0.86, 0.86, 0.855>] [1 rgb <0.93, 0.925, 0.92>] }
  }
  normal { function { f_noise3d(x * 30, 0.5, 0.5) * 0.7 + 0.3 * f_noise3d(x * 4, y * 12, z * 12) } 0.35 }
  finish { ambient 0 diffuse 1.0 brilliance 0.8 specular 0.35 roughness 0.06 metallic 0.6
           reflection { 0.08, 0.16 metallic 0.8 } }
}
// where the chamfer meets the bar the corner is rounded over a hair and
// turned away from both softboxes: a thin dull line that parts the pale rim
// from the ground steel
#declare Shank_Arris = texture {
  pigment {
    function { exp(-pow((x + Shank_L - Chamfer - 0.02) / 0.025, 2)) * (0.7 + 0.3 * f_noise3d(0.5, y * 8, z * 8)) }
    color_map { [0 rgbt <0.22, 0.22, 0.23, 1>] [1 rgbt <0.22, 0.22, 0.23, 0.25>] }
  }
  finish { ambient 0 diffuse 0.4 specular 0.05 roughness 0.1 }
}
#declare Shank = union {
  cylinder { <-Shank_L + Chamfer, 0, 0>, <X0, 0, 0>, R }
  cone { <-Shank_L, 0, 0>, R - Chamfer, <-Shank_L + Chamfer, 0, 0>, R texture { Shank_End } }
  texture { Shank_Steel }
  texture { Shank_Lines }
  texture { Shank_Heat }
  texture { Shank_Scuff }
  texture { Smudge }
  texture { Tarnish }
  texture { Shank_Print rotate y * 20 rotate x * (degrees(Shank_Face) + 35) translate x * -1.5 }
  texture { Shank_Arris }
}

#declare Drill = union {
  object { Body }
  object { Shank }
}

// Where the bar lies on the board, the light from the whole room is cut
// off in a narrow strip under it: nearly black along the line it touches,
// fading out within a centimetre or two. The bounce light alone leaves this
// strip too pale, so it is laid on the board as a film.
// The shank and the lands touch the board; where a flute's groove turns to
// the underside the bar stands clear of it by up to half its width, and the
// light gets in under it. How close the underside comes to the board here,
// 1 where it touches, from the gap under the bar at this point of the axis.
#declare F_Touch_At = function(x) {
  exp(-max(0, R - F_Section(
        (pi - radians(Roll) + Twist * x) / pi - floor((pi - radians(Roll) + Twist * x) / pi), x))
      / 0.1)
}
// the shade does not stop dead at a flute's wall: light creeps in a few
// millimetres under the bar either side of a gap
#declare F_Touch = function(x) {
  0.2 * F_Touch_At(x - 0.35) + 0.2 * F_Touch_At(x - 0.17) + 0.2 * F_Touch_At(x)
  + 0.2 * F_Touch_At(x + 0.17) + 0.2 * F_Touch_At(x + 0.35)
}
#declare Contact = box {
  <-Shank_L - 0.8, 0, -3.5>, <Tip_X + 0.4, 0.0004, 3>
  pigment {
    function {
      // the key light is behind the bit, so the shade runs out toward the
      // camera; on the far side only the room's light is cut off
      // (the camera sees the board again some 3 mm in front of the line
      // of contact: the first term is the dark, tight shade there, gone
      // within a few millimetres). Under a groove the shade lifts a little.
      // (the board is not quite flat: the bar sits down harder in places)
      min(1, select(z, (0.8 + 1.0 * F_Touch(x)) * (0.8 + 0.4 * f_noise3d(x * 0.7, 3.3, 0.5))
                         * exp(-pow(z / (0.5 + 0.15 * f_noise3d(x * 0.4, 8.1, 0.2)), 2))
                       + (0.15 + 0.2 * F_Touch(x)) * exp(-pow(z / 1.0, 2))
                       + 0.12 * exp(-pow(z / 2.2, 2)),
                       (0.12 + 1.2 * F_Touch(x)) * exp(-pow(z / 0.3, 2))
                       + 0.33 * exp(-pow(z / 2.6, 2))))
      // and the ends of the bar shade the board round them a little
      * min(1, max(0, (x + Shank_L + 0.7) / 0.9)) * min(1, max(0, (Tip_X + 0.3 - x) / 0.8))
    }
    color_map {
      [0.00 rgbt <0.05, 0.02, 0.01, 1>]
      [0.55 rgbt <0.045, 0.018, 0.009, 0.45>]
      [1.00 rgbt <0.025, 0.01, 0.005, 0.0>]
    }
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
  // and a small spot high on the right, aimed at the point alone: it lights
  // the flank turned up toward the camera and runs a bright line along its
  // edge to the apex, so the end reads as a ground point
  #ifndef (Tip_Lamp) #declare Tip_Lamp = 0.55; #end
  #ifndef (Tip_Lamp_At) #declare Tip_Lamp_At = <60, 34, -4>; #end
  light_source {
    Tip_Lamp_At color rgb Tip_Lamp
    spotlight point_at <8.8, 0.6, 1.1> radius 3 falloff 6
  }
  object {
    Drill
    rotate x * Roll
    translate <-(Tip_X - Shank_L) / 2, R, 0>
    rotate y * -6                        // rising slightly to the right
    translate <0, 0, 0.2>
  }
  global_lights on
}
