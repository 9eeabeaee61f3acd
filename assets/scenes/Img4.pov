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
// Oiled pine, warm orange-brown, plain-sawn.  The growth rings are modelled
// as the real log: cylinders round a heart that lies below the board and runs
// almost, but not quite, along it, so the cut face shows long straight lines
// that close into flat arches where the log's slant brings a ring up to the
// surface.  Rings vary in width from year to year; inside each ring the wood
// darkens slowly from the soft earlywood to the latewood and then changes
// back to light at once, which is what makes wood look like wood.  Only very
// slow bends are added: real grain does not wiggle on the scale of a ring.
#declare Ring_W = 0.68;                  // mean ring width, cm
#declare Heart_Depth = 6;                // heart of the log below the face
#declare Heart_Z = 7.5;                  // and off to the far side
#declare F_Log_R = function(x, y, z) {
  sqrt(pow(y + Heart_Depth + 0.010 * x + 0.6 * f_noise3d(x * 0.05, 0, z * 0.04), 2)
     + pow(z - Heart_Z + 0.8 * f_noise3d(x * 0.045 + 7, 3, z * 0.05), 2))
}
// uneven years: the ring count is bent by slow noises of the radius itself,
// so some rings come out twice as wide as their neighbours
#declare F_Ring = function(x, y, z) {
  ( F_Log_R(x, y, z)
    + 2.4 * Ring_W * (f_noise3d(0, 0, F_Log_R(x, y, z) / (3.5 * Ring_W)) - 0.5)
    + 0.9 * Ring_W * (f_noise3d(5, 0, F_Log_R(x, y, z) / (1.3 * Ring_W)) - 0.5)
  ) / Ring_W
}
#declare Wood_Light = <0.66, 0.285, 0.085>;
#declare Wood_Mid   = <0.56, 0.215, 0.058>;
#declare Wood_Dark  = <0.36, 0.112, 0.027>;
#declare Board_Finish = finish { ambient 0 diffuse 0.8 specular 0.12 roughness 0.03 }
plane {
  y, 0
  texture {
    pigment {
      function { F_Ring(x, y, z) }
      color_map {
        [0.00 rgb Wood_Light * 1.04]
        [0.50 rgb Wood_Light]
        [0.78 rgb Wood_Mid]
        [0.90 rgb Wood_Dark]
        [0.965 rgb Wood_Dark * 1.08]
        [1.00 rgb Wood_Light * 1.04]
      }
    }
    finish { Board_Finish }
  }
  // good and poor years: whole rings a little lighter or darker
  texture {
    pigment {
      function { f_noise3d(floor(F_Ring(x, y, z)) * 0.71, 1.3, 0.2) }
      color_map {
        [0.25 rgbt <Wood_Light.x * 1.15, Wood_Light.y * 1.25, Wood_Light.z * 1.4, 0.6>]
        [0.50 rgbt <Wood_Light.x, Wood_Light.y, Wood_Light.z, 1>]
        [0.75 rgbt <Wood_Dark.x * 0.8, Wood_Dark.y * 0.8, Wood_Dark.z * 0.8, 0.72>]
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
// Local frame: axis along x, flutes start at x = 0, point towards +x.
// The fluted body is a mesh built row by row: a cross-section turned a
// little more for every step along the axis.  Each half of the section is,
// going round: the body clearance (the land ground a little below full
// size), the narrow margin at full size that guides the drill in its hole,
// and the flute.  The flute is not a round groove: behind the cutting edge
// its face drops steeply to the thin web in the middle, then its floor rises
// gently back out to the heel of the next land.  That one-sided profile is
// what makes it read as a groove cut into the steel.  An isosurface gives the same shape but traced ten times slower
// under area lights and radiosity.
#declare R = 0.80;                      // 16 mm drill
#declare R_Clear = 0.955 * R;           // body clearance behind the margin
#declare Margin_A = 0.14;               // angular width of the margin, radians
#declare Web_R = 0.16 * R;              // half the web thickness
#declare Flute_Lip_A = radians(47);     // flute span from the -u axis: lip side
#declare Flute_Heel_A = radians(50);    // and heel side
#declare Flute_Wall = 0.24;             // share of the flute taken by the steep face
#declare Lead = pi * 2 * R / tan(radians(32));   // 32 degree helix
#declare Twist = 2 * pi / Lead;
#declare Body_L = 11.6;                 // two thirds of the drill is fluted
#declare Half_Point = 59;               // the usual 118 degree point
#declare Tip_X = Body_L + R / tan(radians(Half_Point));
#declare Relief = 0.16;                 // how far the flanks fall behind the lips
#declare Runout = 1.6;                  // where the grinding wheel ran out
#declare Shank_L = 5.6;
#declare Shank_R = 0.99 * R;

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
  #local Out = pow(1 - min(max(X / Runout, 0), 1), 1.6);   // 1 at the shank
  // the clearance and the flute both fade out where the flutes run out
  #local Rc = R_Clear + (R - R_Clear) * Out;
  #local W = Web_R + (R - Web_R) * Out;
  #local Phi_L = pi - Flute_Lip_A;      // cutting edge
  #local Phi_H = pi + Flute_Heel_A;     // heel
  #local Phi_M = Phi_L - Margin_A * (1 - Out);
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
        #local T = pow(F, 1.3);
        #local Phi = Phi_L + T * (Phi_H - Phi_L);
        #if (T < Flute_Wall)
          #local Rr = W + (R - W) * pow(1 - T / Flute_Wall, 1.5);
        #else
          #local Rr = W + (Rc - W) * pow((T - Flute_Wall) / (1 - Flute_Wall), 2);
        #end
        #local Rel = T;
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
// the point are the brightest; the flutes are polished too but curve away
// from the lights, so their own shading shows them as grooves.
#declare Land_Steel = texture {
  pigment { rgb <0.60, 0.61, 0.62> }
  finish { Tools_Steel_Finish }
}
#declare Margin_Steel = texture {
  pigment { rgb <0.75, 0.76, 0.77> }
  finish { Tools_Steel_Finish diffuse 0.35 }
}
#declare Flute_Steel = texture {
  pigment { rgb <0.36, 0.365, 0.37> }
  finish {
    ambient 0
    diffuse 0.6
    brilliance 1.5
    specular 0.5
    roughness 0.02
    metallic 0.8
    reflection { 0.10, 0.30 metallic 0.85 }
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
  // closes the body where the flutes have run out
  cylinder { <0, 0, 0>, <0.01, 0, 0>, R }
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
