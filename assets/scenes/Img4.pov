// A large steel twist drill lying on an orange-brown wooden board: round
// shank on the left, two helical flutes, and the conical point on the right.
#version 3.7;

#include "tools-a.inc"

Tools_Settings(100, 0.55)

#declare View_W = 20;

// ---------------------------------------------------------------- camera
// Slightly from the front, so the point and the twist read as solid.
camera {
  perspective
  location <0, 38, -67>
  look_at <0, 0.6, 0>
  right x * image_width / image_height
  angle 2 * degrees(atan2(View_W / 2, 77.4))
}

// ---------------------------------------------------------------- light
Tools_Sky(<0.50, 0.50, 0.52>, <0.10, 0.09, 0.08>)
Tools_Key(<-40, 55, 60>, rgb 0.95, 5, 4)
light_source { <40, 35, -60> color rgb 0.12 shadowless }
Tools_SoftBox(<-15, 60, 45>, 70, 22, 4.0)
Tools_SoftBox(<25, 30, -50>, 50, 18, 1.6)
Tools_Flag(<0, 12, 70>, 120, 18)
Tools_Flag(<-70, 40, -20>, 40, 60)

// ---------------------------------------------------------------- board
// Oiled pine, warm orange-brown, cut along the tree so the growth rings show
// as long lines down the plank.  A real plank is never ruled: the rings
// wander in slow, gentle waves, neighbouring rings close up and spread apart,
// and good and poor years leave rings of very different width.  So the
// grain runs along a coordinate that is the distance across the plank,
// bent by two slow noises, and the ring count along it is itself stretched
// and squeezed by slow noises of that coordinate.  Inside each ring the wood
// darkens slowly from the soft earlywood to the latewood and then changes
// back to light at once, which is what makes wood look like wood.
#declare Ring_W = 0.85;                  // mean ring width, cm
// distance across the plank, bent into gentle waves; both noises are slow
// enough along the plank that a ring never folds back on itself
#declare F_Across = function(x, z) {
  z + 5.0 * (f_noise3d(x * 0.04, 0.5, z * 0.03) - 0.5)
    + 1.2 * (f_noise3d(x * 0.09 + 4, 2.5, z * 0.16) - 0.5)
    + 0.015 * x
}
// uneven years: wide and narrow rings in runs, never a regular stripe; the
// noises are weighed so that the count never runs backwards (a ring that
// folded back would show as a mirrored band)
#declare F_Ring = function(x, y, z) {
  ( F_Across(x, z)
    + 5.0 * Ring_W * (f_noise3d(9, 0, F_Across(x, z) / (10 * Ring_W)) - 0.5)
    + 1.2 * Ring_W * (f_noise3d(0, 0, F_Across(x, z) / (2.2 * Ring_W)) - 0.5)
    + 0.4 * Ring_W * (f_noise3d(5, 0, F_Across(x, z) / (1.0 * Ring_W)) - 0.5)
  ) / Ring_W
  // the fibres make each ring's edge a little ragged
  + 0.05 * f_noise3d(x * 1.5, 7, z * 14)
  + 0.12 * f_noise3d(x * 0.45, 11, z * 3)
}
// where in its ring a point lies, 0 at the start of the earlywood; every
// ring gets its own share of dark latewood, as summers differ
#declare F_Ring_Phase = function(x, y, z) {
  pow(F_Ring(x, y, z) - floor(F_Ring(x, y, z)),
      0.55 + 1.3 * f_noise3d(floor(F_Ring(x, y, z)) * 0.83, 3.1, 0.7))
}
#declare Wood_Light = <0.66, 0.285, 0.085>;
#declare Wood_Mid   = <0.56, 0.215, 0.058>;
#declare Wood_Dark  = <0.36, 0.112, 0.027>;
#declare Board_Finish = finish { ambient 0 diffuse 0.8 specular 0.12 roughness 0.03 }
plane {
  y, 0
  texture {
    pigment {
      function { F_Ring_Phase(x, y, z) }
      color_map {
        [0.00 rgb Wood_Light * 1.02]
        [0.55 rgb Wood_Light * 0.98]
        [0.76 rgb Wood_Mid]
        [0.87 rgb (Wood_Mid + Wood_Dark) / 2]
        [0.95 rgb Wood_Dark]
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
        [0.20 rgbt <Wood_Light.x * 1.15, Wood_Light.y * 1.25, Wood_Light.z * 1.4, 0.45>]
        [0.50 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [0.80 rgbt <Wood_Dark.x * 0.8, Wood_Dark.y * 0.8, Wood_Dark.z * 0.8, 0.6>]
      }
    }
    finish { Board_Finish }
  }
  // long fibres and pores running with the grain
  texture {
    pigment {
      granite
      scale <6, 0.06, 0.06>
      color_map {
        [0.0 rgbt <Wood_Dark.x * 0.6, Wood_Dark.y * 0.6, Wood_Dark.z * 0.6, 1>]
        [0.6 rgbt <Wood_Dark.x * 0.6, Wood_Dark.y * 0.6, Wood_Dark.z * 0.6, 1>]
        [1.0 rgbt <Wood_Dark.x * 0.6, Wood_Dark.y * 0.6, Wood_Dark.z * 0.6, 0.75>]
      }
    }
    finish { Board_Finish }
  }
  // streaks a few fibres wide, lighter and darker, that come and go along
  // the plank
  texture {
    pigment {
      function { f_noise3d(x * 0.25, 0, F_Across(x, z) * 2.2) }
      color_map {
        [0.30 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 0.8>]
        [0.48 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 1>]
        [0.52 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [0.70 rgbt <Wood_Light.x * 1.1, Wood_Light.y * 1.2, Wood_Light.z * 1.3, 0.8>]
      }
    }
    finish { Board_Finish }
  }
  // large, gentle colour drift across the board
  texture {
    pigment {
      bozo
      scale <16, 1, 6>
      color_map {
        [0.0 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 0.8>]
        [0.5 rgbt <Wood_Dark.x, Wood_Dark.y, Wood_Dark.z, 1>]
        [1.0 rgbt <Wood_Light.x * 1.2, Wood_Light.y * 1.4, Wood_Light.z * 1.8, 0.88>]
      }
    }
    finish { Board_Finish }
  }
  rotate y * 2.5                  // the board lies a little askew
}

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
#declare R = 0.80;                      // 16 mm drill
#declare R_Clear = 0.955 * R;           // body clearance behind the margin
#declare Margin_A = 0.14;               // angular width of the margin, radians
#declare Web_R = R / 6;                 // half the web: the core is D / 6
#declare Groove_R = 0.65 * R;           // radius of the groove's arc
#declare Lead = pi * 2 * R / tan(radians(32));   // 32 degree helix
#declare Twist = 2 * pi / Lead;
#declare Body_L = 11.6;                 // two thirds of the drill is fluted
#declare Half_Point = 59;               // the usual 118 degree point
#declare Tip_X = Body_L + R / tan(radians(Half_Point));
#declare Relief = 0.16;                 // how far the flanks fall behind the lips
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

// Bright, polished high-speed steel.  The margins and the ground flanks of
// the point are the brightest.  The flutes are left duller and darker: with
// a mirror finish they showed the board and the sky like the lands do, and
// the twist read as a thin ribbon instead of grooves in a solid bar.
#declare Land_Steel = texture {
  pigment { rgb <0.60, 0.61, 0.62> }
  finish { Tools_Steel_Finish }
}
#declare Margin_Steel = texture {
  pigment { rgb <0.75, 0.76, 0.77> }
  finish { Tools_Steel_Finish diffuse 0.35 }
}
#declare Flute_Steel = texture {
  pigment { rgb <0.30, 0.305, 0.31> }
  finish {
    ambient 0
    diffuse 0.75
    brilliance 1.2
    specular 0.35
    roughness 0.03
    metallic 0.8
    reflection { 0.04, 0.14 metallic 0.85 }
    conserve_energy
  }
}
#declare Flank_Steel = texture {
  pigment { rgb <0.74, 0.745, 0.75> }
  normal { wood 0.15 scale 0.04 rotate y * 90 }   // fine circular grinding marks
  finish { Tools_Steel_Finish diffuse 0.7 reflection { 0.12, 0.35 metallic 0.8 } }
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
  texture_list { 4, texture { Land_Steel } texture { Margin_Steel }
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

#declare Shank_Steel = texture {
  pigment { rgb <0.55, 0.555, 0.56> }
  normal { bumps 0.02 scale <2, 0.02, 0.02> }
  finish { Tools_Steel_Finish }
}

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
    rotate x * 20                        // turn the flutes to a good angle
    translate <-(Tip_X - Shank_L) / 2, R, 0>
    rotate y * -6                        // rising slightly to the right
    translate <0, 0, 0.2>
  }
  global_lights on
}
