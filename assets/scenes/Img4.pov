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
// A plank of oiled pine, warm orange-brown, sawn from the log well to one
// side of its heart and not quite parallel to it, so the close growth rings
// meet the face as many fine lines that sway and drift slowly across it. A
// bit about a centimetre across spans only a handful of rings. The log was never round nor straight: its heart wanders, the
// rings bulge, and good and poor years leave rings of very different width.
// Inside each ring the wood darkens slowly from the soft earlywood to the
// latewood and then changes back to light at once.
#declare Ring_W = 0.2;                  // mean ring width, cm: a slow-grown plank, close rings
#declare Heart_Depth = 9.0;             // the heart lies this far below the face at x = 0 ...
#declare Heart_Rise = 0.10;             // ... and comes this much nearer per cm to the right
// height of the heart below the face and its place across the plank, both
// wandering slowly along the plank
#declare F_Heart_D = function(x) {
  Heart_Depth - Heart_Rise * x + 0.9 * (f_noise3d(x * 0.035, 1.7, 0.3) - 0.5)
}
#declare F_Heart_Z = function(x) { -21 + 0.10 * x + 3.0 * (f_noise3d(x * 0.03, 4.1, 2.2) - 0.5) }
// distance from the heart, with the rings a little out of round; Hd and Hz
// are the heart's depth and place across the plank at this point's x
#declare F_Radius_At = function(x, z, Hd, Hz) {
  sqrt(Hd * Hd + (z - Hz) * (z - Hz))
  * (1 + 0.035 * (f_noise3d(atan2(z - Hz, Hd) * 2.2, x * 0.02, 5) - 0.5))
}
// the fibres do not run straight either: the lines sway gently across
#declare F_Radius = function(x, z) {
  F_Radius_At(x, z + 0.7 * (f_noise3d(x * 0.12, 6.3, z * 0.08) - 0.5),
              F_Heart_D(x), F_Heart_Z(x))
}
// ring count: uneven years in runs, never a regular stripe; the noises are
// weighed so that the count never runs backwards
#declare F_Ring_At = function(x, z, Rr) {
  ( Rr
    + 5.0 * Ring_W * (f_noise3d(9, 0, Rr / (9 * Ring_W)) - 0.5)
    + 1.3 * Ring_W * (f_noise3d(0, 0, Rr / (2.3 * Ring_W)) - 0.5)
    + 0.45 * Ring_W * (f_noise3d(5, 0, Rr / (1.05 * Ring_W)) - 0.5)
  ) / Ring_W
  // the fibres make each ring's edge a little ragged
  + 0.05 * f_noise3d(x * 1.8, 7, z * 16)
  + 0.10 * f_noise3d(x * 0.5, 11, z * 3.5)
}
#declare F_Ring = function(x, y, z) { F_Ring_At(x, z, F_Radius(x, z)) }
// where in its ring a point lies, 0 at the start of the earlywood; every
// ring gets its own share of dark latewood, as summers differ
#declare F_Phase_Of = function(K) {
  pow(K - floor(K), 0.6 + 1.2 * f_noise3d(floor(K) * 0.83, 3.1, 0.7))
}
#declare F_Ring_Phase = function(x, y, z) { F_Phase_Of(F_Ring(x, y, z)) }
#declare Wood_Light = <0.66, 0.285, 0.085>;
#declare Wood_Mid   = <0.56, 0.215, 0.058>;
#declare Wood_Dark  = <0.36, 0.112, 0.027>;
// oiled, not varnished: a faint, broad sheen where the softbox mirrors
#declare Board_Finish = finish { ambient 0 diffuse 0.8 specular 0.09 roughness 0.04 }
plane {
  y, 0
  texture {
    pigment {
      function { F_Ring_Phase(x, y, z) }
      color_map {
        [0.00 rgb Wood_Light * 1.04]
        [0.40 rgb Wood_Light * 0.98]
        [0.62 rgb Wood_Mid]
        [0.80 rgb (Wood_Mid + Wood_Dark) / 2]
        [0.93 rgb Wood_Dark]
        [1.00 rgb (Wood_Light + Wood_Mid) / 2]
      }
    }
    finish { Board_Finish }
  }
  // good and poor years: whole rings a little lighter or darker
  texture {
    pigment {
      function { f_noise3d(floor(F_Ring(x, y, z)) * 0.61, 1.3, 0.2) }
      color_map {
        [0.20 rgbt <Wood_Light.x * 1.15, Wood_Light.y * 1.25, Wood_Light.z * 1.4, 0.5>]
        [0.50 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [0.80 rgbt <Wood_Dark.x * 0.8, Wood_Dark.y * 0.8, Wood_Dark.z * 0.8, 0.6>]
      }
    }
    finish { Board_Finish }
  }
  // the figure is stronger in some places than others: here and there the
  // latewood lines fade into the earlywood for a hand's breadth
  texture {
    pigment {
      function { f_noise3d(x * 0.11, 3.3, z * 0.28) * (0.6 + 0.4 * F_Ring_Phase(x, y, z)) }
      color_map {
        [0.00 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [0.42 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [0.62 rgbt <Wood_Light.x * 0.95, Wood_Light.y * 0.93, Wood_Light.z * 0.9, 0.45>]
      }
    }
    finish { Board_Finish }
  }
  // fibres and open pores a little darker, running with the grain; kept
  // faint, as the sanding closed most of them
  texture {
    pigment {
      function { f_noise3d(x * 1.1, 2, z * 13) * (1.15 - 0.3 * F_Ring_Phase(x, y, z)) }
      color_map {
        [0.00 rgbt <Wood_Dark.x * 0.7, Wood_Dark.y * 0.7, Wood_Dark.z * 0.7, 1>]
        [0.55 rgbt <Wood_Dark.x * 0.7, Wood_Dark.y * 0.7, Wood_Dark.z * 0.7, 1>]
        [0.85 rgbt <Wood_Dark.x * 0.7, Wood_Dark.y * 0.7, Wood_Dark.z * 0.7, 0.82>]
      }
    }
    finish { Board_Finish }
  }
  // the oil soaked in unevenly: broad, soft blotches a little darker, and
  // a lighter, drier band where hands have rubbed the board
  texture {
    pigment {
      function { f_noise3d(x * 0.07, 0.4, z * 0.16) + 0.25 * f_noise3d(x * 0.3, 2.4, z * 0.6) }
      color_map {
        [0.25 rgbt <Wood_Dark.x * 0.9, Wood_Dark.y * 0.9, Wood_Dark.z * 0.9, 0.72>]
        [0.55 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 1>]
        [0.75 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [1.05 rgbt <Wood_Light.x * 1.15, Wood_Light.y * 1.3, Wood_Light.z * 1.6, 0.8>]
      }
    }
    finish { Board_Finish }
  }
  rotate y * 6                    // the board lies a little askew
}

// dust on the board: pale crumbs and a few fibres, only in sharp focus
// near the bit
PB_Dust(41, 9, <-11, -8>, <11, 9>, 0.005, 0.035, rgb <0.62, 0.48, 0.34>)
// and a little drift of sawdust where the bit was last used
PB_Dust(43, 7, <4.5, -4.6>, <6.2, -3.6>, 0.005, 0.03, rgb <0.66, 0.52, 0.37>)

// ---------------------------------------------------------------- the drill
// Local frame: axis along x, the shank ends at x = 0, point towards +x.
// The fluted body is a mesh built row by row: a cross-section turned a
// little more for every step along the axis.  The section is the round bar
// the drill was made from with two grooves ground into it, one each side,
// leaving a solid core (the web) of a sixth of the diameter in the middle.
// Each groove is the arc of a circle reaching down to the web, as a formed
// grinding wheel leaves it; between the grooves stay the two wide lands,
// each a narrow margin at full size that guides the drill in its hole and
// then the body clearance, ground a little below it.  Where the flutes end,
// the wheel was lifted out along its own round rim, so each groove grows
// shallower and narrower over a good length and dies out in the full round
// of the shank.  An isosurface gives the same shape but traces ten times
// slower under area lights and radiosity.
#declare R = 0.62;                      // a 12.5 mm drill
#declare R_Clear = 0.955 * R;           // body clearance behind the margin
#declare Margin_A = 0.14;               // angular width of the margin, radians
#declare Web_R = R / 6;                 // half the web: the core is D / 6
#declare Groove_R = 0.8 * R;            // radius of the groove's arc: the flutes take over half the round
#declare Lead = 11.6 / 3;               // three full turns over the fluted length
#declare Twist = 2 * pi / Lead;
#declare Body_L = 11.6;                 // two thirds of the drill is fluted
#declare Half_Point = 59;               // the usual 118 degree point
#declare Tip_X = Body_L + R / tan(radians(Half_Point));
#declare Relief = 0.03;                 // how far the flanks fall behind the lips
#declare Runout = 2.4;                  // the flutes are full depth from here on
// the wheel's radius that lifts it just clear of the bar at x = 0
#declare Depth = R - Web_R;
#declare Wheel_R = (Runout * Runout + Depth * Depth) / (2 * Depth);
#declare Shank_L = 5.6;
#declare Shank_R = R;

// Half angle, seen from the axis, at which a groove whose arc is centred
// Dist from the axis cuts the circle of radius Rim; 0 where it misses.
#macro Groove_Edge(Dist, Rim)
  #local C = (Rim * Rim + Dist * Dist - Groove_R * Groove_R) / (2 * Rim * Dist);
  acos(min(max(C, -1), 1))
#end

#declare N_Clear = 22;                  // vertices on each arc of a half
#declare N_Margin = 5;
#declare N_Flute = 40;
#declare Half = N_Clear + N_Margin + N_Flute;
#declare Cols = 2 * Half;
// what each column is: 0 clearance, 1 margin, 2 flute; arcs meet at sharp
// edges, so normals are smoothed only inside an arc
#declare Col_Kind = array[Cols];
#declare Col_F = array[Cols];
#declare Col_First = array[Cols];
#declare Col_Last = array[Cols];
#for (I, 0, Cols - 1)
  #local K = mod(I, Half);
  #if (K < N_Clear)
    #declare Col_Kind[I] = 0; #declare Col_F[I] = K / (N_Clear - 1);
    #declare Col_First[I] = (K = 0); #declare Col_Last[I] = (K = N_Clear - 1);
  #elseif (K < N_Clear + N_Margin)
    #declare Col_Kind[I] = 1; #declare Col_F[I] = (K - N_Clear) / (N_Margin - 1);
    #declare Col_First[I] = (K = N_Clear); #declare Col_Last[I] = (K = N_Clear + N_Margin - 1);
  #else
    #declare Col_Kind[I] = 2; #declare Col_F[I] = (K - N_Clear - N_Margin) / (N_Flute - 1);
    #declare Col_First[I] = (K = N_Clear + N_Margin); #declare Col_Last[I] = (K = Half - 1);
  #end
#end

// rows: coarse along the body, fine over the point where the lips form
#declare Rows_Body = 230;
#declare Rows_Tip = 60;
#declare Rows = Rows_Body + Rows_Tip + 1;
#macro Row_X(J)
  #if (J <= Rows_Body)
    #local Xr = Body_L * J / Rows_Body;
  #else
    #local Xr = Body_L + (Tip_X - Body_L) * (J - Rows_Body) / Rows_Tip;
  #end
  Xr
#end

#declare Pos = array[Rows][Cols];
#declare Trim = array[Rows][Cols];
#for (J, 0, Rows - 1)
  #local X = Row_X(J);
  // how far the wheel is still lifted out of its full depth
  #local Lift = (X >= Runout ? 0 :
                 Wheel_R - sqrt(max(0, Wheel_R * Wheel_R - pow(Runout - X, 2))));
  #local Lift = min(Lift, Depth);
  #local Dist = Web_R + Groove_R + Lift;          // axis to the groove's centre
  // the body clearance is ground along the flutes and runs out with them
  #local Rc = R - (R - R_Clear) * (1 - Lift / Depth);
  #local A_L = Groove_Edge(Dist, R);              // cutting edge side
  #local A_H = Groove_Edge(Dist, Rc);             // heel side
  #local Phi_L = pi - A_L;
  #local Phi_H = pi + A_H;
  #local Phi_M = Phi_L - Margin_A;
  // the groove's edges as angles round its own centre
  #local Psi_L = atan2(R * sin(A_L), Dist - R * cos(A_L));
  #local Psi_H = atan2(-Rc * sin(A_H), Dist - Rc * cos(A_H));
  #local Ang = -Twist * X;              // right-hand helix, like nearly every drill
  #for (I, 0, Cols - 1)
    #local F = Col_F[I];
    #switch (Col_Kind[I])
      #case (0)
        #local Phi = Phi_H - pi + F * (Phi_M - Phi_H + pi);
        #local Rr = Rc;
        #local Rel = 1 - F;
      #break
      #case (1)
        #local Phi = Phi_M + F * (Phi_L - Phi_M);
        #local Rr = R;
        #local Rel = 0;
      #break
      #case (2)
        // round the groove's own arc, from the cutting edge past the web
        // to the heel; the arc leans a little under each edge, so it cannot
        // be followed as a radius by angle round the axis
        #local Ps = Psi_L + (Psi_H - Psi_L) * F;
        #local Gu = -Dist + Groove_R * cos(Ps);
        #local Gv = Groove_R * sin(Ps);
        #local Phi = atan2(Gv, Gu);
        #local Rr = min(sqrt(Gu * Gu + Gv * Gv), R);
        #local Rel = F;
      #break
    #end
    #local U = Rr * cos(Phi); #local V = Rr * sin(Phi);
    #if (I >= Half)
      #local U = -U; #local V = -V;
    #end
    // the point: a cone, lowered behind each cutting lip so that it shows
    // two ground flanks and the chisel edge across the web
    #local Rcone = max(0, Tip_X - X - Relief * Rel) * tan(radians(Half_Point));
    #local Rho = sqrt(U * U + V * V);
    #declare Trim[J][I] = (Rho > Rcone);
    #if (Rho > Rcone)
      #local U = U * Rcone / max(Rho, 1e-6);
      #local V = V * Rcone / max(Rho, 1e-6);
    #end
    #declare Pos[J][I] = <X, U * cos(Ang) - V * sin(Ang), U * sin(Ang) + V * cos(Ang)>;
  #end
#end

#macro Nrm(J, I, J0, J1)
  #local Ia = (Col_First[I] ? I : I - 1);
  #local Ib = (Col_Last[I] ? I : I + 1);
  #local Ja = max(J - 1, J0);
  #local Jb = min(J + 1, J1);
  #local Ts = Pos[J][Ib] - Pos[J][Ia];
  #local Tx = Pos[Jb][I] - Pos[Ja][I];
  #local Nv = vcross(Tx, Ts);
  #if (vlength(Nv) < 1e-12)
    #local Nv = <1, 0, 0>;
  #end
  vnormalize(Nv)
#end

// Ground high-speed steel: a mirror that the grinding has left a little
// soft, with a broad, smeared highlight rather than a pin-point.
#declare Drill_Steel_Finish = finish {
  ambient 0
  diffuse 0.14
  brilliance 2
  specular 0.4
  roughness 0.006
  metallic 0.8
  reflection { 0.62, 0.78 metallic 0.85 }
  conserve_energy
}
// The margins are polished brightest and worn in patches where they rub in
// the hole. Grinding marks are far finer than a pixel here; drawn as a
// bumped surface they only set off the supersampling, so the steel is left
// smooth and the lens and the grain soften it afterwards. The flutes are left duller and darker: as bright a mirror as the lands,
// they showed the board and the room like the lands do, and the twist read
// as a thin ribbon instead of grooves in a solid bar.
#declare Land_Steel = texture {
  pigment { rgb <0.70, 0.71, 0.72> }
  finish { Drill_Steel_Finish }
}
#declare Margin_Steel = texture {
  pigment { rgb <0.80, 0.81, 0.82> }
  finish { Drill_Steel_Finish diffuse 0.12 }
}
#declare Margin_Wear = PB_Wear_Layer(<0.6, 0.05, 0.05>, 0.35)
#declare Margin_Worn = texture { Margin_Steel } texture { Margin_Wear }
// Deep in a flute little light reaches: the groove darkens toward the web
// and brightens toward its rim, which is what shows that it is a groove.
#declare Flute_Steel = texture {
  pigment {
    function { min(1, max(0, (sqrt(y * y + z * z) - Web_R) / (R - Web_R))) }
    color_map {
      [0.00 rgb <0.06, 0.06, 0.063>]
      [0.45 rgb <0.15, 0.152, 0.156>]
      [1.00 rgb <0.34, 0.343, 0.347>]
    }
  }
  finish {
    ambient 0
    diffuse 0.45
    brilliance 1.5
    specular 0.35
    roughness 0.02
    metallic 0.8
    reflection { 0.10, 0.25 metallic 0.85 }
    conserve_energy
  }
}
// the ground flanks of the point are no brighter than the lands: a bright
// facet at the end made the point look like a masonry bit's tip
#declare Flank_Steel = texture {
  pigment { rgb <0.68, 0.685, 0.69> }
  finish { Drill_Steel_Finish }
}

#macro Fluted_Mesh(J0, J1)
mesh2 {
  vertex_vectors {
    (J1 - J0 + 1) * Cols,
    #for (J, J0, J1)
      #for (I, 0, Cols - 1)
        Pos[J][I],
      #end
    #end
  }
  normal_vectors {
    (J1 - J0 + 1) * Cols,
    #for (J, J0, J1)
      #for (I, 0, Cols - 1)
        Nrm(J, I, J0, J1),
      #end
    #end
  }
  texture_list { 4, texture { Land_Steel } texture { Margin_Worn }
                    texture { Flute_Steel } texture { Flank_Steel } }
  face_indices {
    (J1 - J0) * Cols * 2,
    #for (J, J0, J1 - 1)
      #for (I, 0, Cols - 1)
        #local I2 = mod(I + 1, Cols);
        #local T = Col_Kind[I];
        #if (Trim[J][I] & Trim[J + 1][I] & Trim[J][I2] & Trim[J + 1][I2])
          #local T = 3;
        #end
        #local A = (J - J0) * Cols;
        <A + I, A + I2, A + Cols + I2>, T,
        <A + I, A + Cols + I2, A + Cols + I>, T,
      #end
    #end
  }
}
#end

#declare Body = union {
  Fluted_Mesh(0, Rows_Body)
  Fluted_Mesh(Rows_Body, Rows - 1)
}

// The chuck's jaws have rubbed the end of the shank, and someone has held
// it between finger and thumb.
#declare Shank_Print = PB_Fingerprint_Layer(1.1, 0.05, 0.3)
#declare Shank_Steel = texture {
  pigment { rgb <0.68, 0.685, 0.69> }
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
  cylinder { <-Shank_L + 0.12, 0, 0>, <0.02, 0, 0>, Shank_R }
  // chamfered end of the shank
  cone { <-Shank_L, 0, 0>, Shank_R - 0.12, <-Shank_L + 0.12, 0, 0>, Shank_R }
  texture { Shank_Steel }
}

#declare Drill = union {
  object { Body }
  object { Shank }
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
