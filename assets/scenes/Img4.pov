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
  location <0, 74, -26>
  look_at <0, 0.6, 0>
  right x * image_width / image_height
  angle 2 * degrees(atan2(View_W / 2, 78.5))
}

// ---------------------------------------------------------------- light
Tools_Sky(<0.50, 0.50, 0.52>, <0.10, 0.09, 0.08>)
Tools_Key(<-45, 80, 40>, rgb 0.85, 30, 5)
light_source { <40, 35, -60> color rgb 0.12 shadowless }
Tools_SoftBox(<-15, 60, 45>, 70, 22, 4.0)
Tools_SoftBox(<25, 30, -50>, 50, 18, 1.6)
Tools_Flag(<0, 12, 70>, 120, 18)
Tools_Flag(<-70, 40, -20>, 40, 60)

// ---------------------------------------------------------------- board
// Oiled pine, warm orange-brown.
Tools_Board(<0.65, 0.275, 0.078>, <0.55, 0.205, 0.054>, <0.38, 0.115, 0.026>, 0.55, <3, 0, 1.5>)

// ---------------------------------------------------------------- the drill
// Local frame: axis along x, flutes start at x = 0, point towards +x.
// The fluted body is a mesh built row by row: a cross-section (two lands on
// the outer circle, two circular flutes) turned a little more for every
// step along the axis.  An isosurface gives the same shape but traced ten
// times slower under area lights and radiosity.
#declare R = 0.80;                      // 16 mm drill
#declare Flute_D = 0.90 * R;            // flute centre off the axis
#declare Flute_R = 0.75 * R;            // flute radius; leaves a web of 0.3 R
#declare Lead = pi * 2 * R / tan(radians(37));   // a brisk 37 degree helix
#declare Twist = 2 * pi / Lead;
#declare Body_L = 10.0;
#declare Half_Point = 49;               // a point of about 100 degrees
#declare Tip_X = Body_L + R / tan(radians(Half_Point));
#declare Runout = 1.8;                  // where the grinding wheel ran out
#declare Shank_L = 6.5;
#declare Shank_R = 0.99 * R;

#declare Seg = 24;                      // vertices along each of the four arcs
#declare Cols = 4 * Seg;
// rows: coarse along the body, fine over the point where the lips form
#declare Rows_Body = 200;
#declare Rows_Tip = 50;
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
#declare J = 0;
#while (J < Rows)
  #declare X = Row_X(J);
  // the flute centre climbs out of the body over the run-out
  #declare D = Flute_D + (R + Flute_R - Flute_D + 0.06) * pow(1 - min(max(X / Runout, 0), 1), 1.6);
  #declare D = min(D, R + Flute_R - 0.0001);
  #declare Th = acos(min(1, (R * R + D * D - Flute_R * Flute_R) / (2 * R * D)));
  #declare A0 = atan2(R * sin(Th), R * cos(Th) - D);
  #declare Rc = (Tip_X - X) * tan(radians(Half_Point));
  #declare Ang = -Twist * X;           // right-hand helix, like nearly every drill
  #declare I = 0;
  #while (I < Cols)
    #declare Arc = floor(I / Seg);
    #declare F = mod(I, Seg) / (Seg - 1);
    #switch (Arc)
      #case (0)   // land from Th to pi - Th
        #declare Phi = Th + F * (pi - 2 * Th);
        #declare U = R * cos(Phi); #declare V = R * sin(Phi);
      #break
      #case (1)   // flute centred on -u, from angle pi - Th to pi + Th
        #declare Al = (2 * pi - A0) - F * (2 * pi - 2 * A0);
        #declare U = -(D + Flute_R * cos(Al)); #declare V = -(Flute_R * sin(Al));
      #break
      #case (2)   // land from pi + Th to 2 pi - Th
        #declare Phi = pi + Th + F * (pi - 2 * Th);
        #declare U = R * cos(Phi); #declare V = R * sin(Phi);
      #break
      #case (3)   // flute centred on +u, from -Th to Th
        #declare Al = (2 * pi - A0) - F * (2 * pi - 2 * A0);
        #declare U = D + Flute_R * cos(Al); #declare V = Flute_R * sin(Al);
      #break
    #end
    // the conical point trims everything outside the 118 degree cone
    #declare Rho = sqrt(U * U + V * V);
    #if (Rho > Rc)
      #declare U = U * Rc / max(Rho, 1e-6);
      #declare V = V * Rc / max(Rho, 1e-6);
    #end
    #declare Pos[J][I] = <X, U * cos(Ang) - V * sin(Ang), U * sin(Ang) + V * cos(Ang)>;
    #declare I = I + 1;
  #end
  #declare J = J + 1;
#end

// Smooth normals inside each arc; the arcs meet at sharp edges, as on the
// real tool, because every arc has its own end vertices.  The body and the
// point are separate meshes for the same reason.
#macro Nrm(J, I, J0, J1)
  #local Ia = (mod(I, Seg) = 0 ? I : I - 1);
  #local Ib = (mod(I, Seg) = Seg - 1 ? I : I + 1);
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

// Lands are polished on the grinder; the flutes are milled and stay a
// duller, darker grey.  That contrast is what makes the twist readable.
#declare Land_Steel = texture {
  pigment { rgb <0.60, 0.61, 0.62> }
  finish { Tools_Steel_Finish }
}
#declare Flute_Steel = texture {
  pigment { rgb <0.30, 0.305, 0.31> }
  normal { bumps 0.05 scale 0.03 }
  finish {
    ambient 0
    diffuse 0.35
    brilliance 2
    specular 0.4
    roughness 0.02
    metallic 0.8
    reflection { 0.20, 0.45 metallic 0.8 }
    conserve_energy
  }
}

#macro Fluted_Mesh(J0, J1)
mesh2 {
  vertex_vectors {
    (J1 - J0 + 1) * Cols,
    #local J = J0;
    #while (J <= J1)
      #local I = 0;
      #while (I < Cols)
        Pos[J][I],
        #local I = I + 1;
      #end
      #local J = J + 1;
    #end
  }
  normal_vectors {
    (J1 - J0 + 1) * Cols,
    #local J = J0;
    #while (J <= J1)
      #local I = 0;
      #while (I < Cols)
        Nrm(J, I, J0, J1),
        #local I = I + 1;
      #end
      #local J = J + 1;
    #end
  }
  texture_list { 2, texture { Land_Steel } texture { Flute_Steel } }
  face_indices {
    (J1 - J0) * Cols * 2,
    #local J = 0;
    #while (J < J1 - J0)
      #local I = 0;
      #while (I < Cols)
        #local I2 = mod(I + 1, Cols);
        #local T = mod(floor(I / Seg), 2);
        <J * Cols + I, J * Cols + I2, (J + 1) * Cols + I2>, T,
        <J * Cols + I, (J + 1) * Cols + I2, (J + 1) * Cols + I>, T,
        #local I = I + 1;
      #end
      #local J = J + 1;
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

object {
  Drill
  rotate x * 20                          // turn the flutes to a good angle
  translate <-(Body_L - Shank_L) / 2 - 0.6, R, 0>
  rotate y * -6                          // rising slightly to the right
  translate <0, 0, 0.2>
}
