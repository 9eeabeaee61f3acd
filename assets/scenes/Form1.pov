// Form1 background: summer sky with cirrus, soap bubbles, a faint rainbow,
// a sun glint, and a bank of cosmos flowers in the lower-left corner.
// Syllables are drawn over the sky at run time, so the middle is kept calm.

#version 3.7;

global_settings {
  assumed_gamma 1.0
  max_trace_level 12
  adc_bailout 0.004
}

#include "functions.inc"
#include "transforms.inc"

// The picture is laid out in screen pixels: x to the right, y downwards.
#declare ImgW = 824;
#declare ImgH = 604;

camera {
  perspective
  location <0, 0, 0>
  direction z
  right x*ImgW/ImgH
  up y
}

// World point that lands on pixel (PX, PY) at depth D in front of the camera.
#macro Px(PX, PY, D)
  <(PX - ImgW/2)/ImgH*D, (ImgH/2 - PY)/ImgH*D, D>
#end

// Maps pixel space onto a plane at depth D that exactly fills the frame.
#macro PixelPlane(D)
  translate <-ImgW/2, -ImgH/2, 0>
  scale <1, -1, 1>*D/ImgH
  translate z*D
#end

#declare SkyFinish = finish { ambient 0 diffuse 0 emission 1 }

//------------------------------------------------------------------ sky ----
// Tone 0 = deep blue, 1 = pale. Paler towards the upper-left and lower-right
// corners, deeper towards the other two; the middle stays a mid blue so that
// black letters read well.
#declare SkyTone = function(x, y) {
  0.48
  + 0.55*max(exp(-(pow(x/ImgH, 2) + pow(y/ImgH, 2))/0.28),
             exp(-(pow((x - ImgW)/ImgH, 2) + pow((y - ImgH)/ImgH, 2))/0.30))
  - 0.42*max(exp(-(pow((x - ImgW)/ImgH, 2) + pow(y/ImgH, 2))/0.33),
             exp(-(pow(x/ImgH, 2) + pow((y - ImgH)/ImgH, 2))/0.30))
}

#declare SkyPigment = pigment {
  function { max(0, min(1, SkyTone(x, y))) }
  color_map {
    [0.00 srgb <0.04, 0.20, 0.58>]
    [0.22 srgb <0.08, 0.33, 0.80>]
    [0.48 srgb <0.22, 0.53, 0.94>]
    [0.75 srgb <0.53, 0.76, 0.99>]
    [1.00 srgb <0.84, 0.93, 1.00>]
  }
}

//-------------------------------------------------------------- rainbow ----
#declare RbX = 440;
#declare RbY = 660;
#declare RbR = 360;
#declare RbWidth = 34;
// Position across the bow: 0 = inner violet edge, 1 = outer red edge.
#declare RbBand = function(x, y) {
  (sqrt(pow(x - RbX, 2) + pow(y - RbY, 2)) - (RbR - RbWidth))/(2*RbWidth)
}
// Strongest at the crown, dissolving down the legs.
#declare RbFade = function(x, y) {
  exp(-pow(max(0, y - 300)/150, 2))
}
#declare RainbowPigment = pigment {
  function { max(0, min(1, RbBand(x, y))) * (RbBand(x, y) > 0) * (RbBand(x, y) < 1) }
  color_map {
    [0.00 srgbt <0.6, 0.3, 1.0, 1.0>]
    [0.12 srgbt <0.6, 0.3, 1.0, 0.86>]
    [0.30 srgbt <0.2, 0.5, 1.0, 0.84>]
    [0.48 srgbt <0.3, 1.0, 0.4, 0.84>]
    [0.66 srgbt <1.0, 1.0, 0.2, 0.82>]
    [0.82 srgbt <1.0, 0.5, 0.1, 0.84>]
    [0.94 srgbt <1.0, 0.1, 0.1, 0.88>]
    [1.00 srgbt <1.0, 0.1, 0.1, 1.0>]
  }
}

#declare Rainbow = pigment {
  function { RbFade(x, y) }
  pigment_map { [0 rgbt 1] [1 RainbowPigment] }
}

//--------------------------------------------------------------- clouds ----
// Cirrus streaks fan out from a point beyond the upper-left corner, so they
// seem to sweep in from there and across the middle of the sky.
#declare CvX = -260;
#declare CvY = -200;
#declare CR = function(x, y) { sqrt(pow(x - CvX, 2) + pow(y - CvY, 2)) }
// Slight bend so the streaks curve rather than run dead straight.
#declare CA = function(x, y) { atan2(y - CvY, x - CvX) - 0.00018*(CR(x, y) - 600) }

#declare CloudBand = function(x, y) {
  exp(-pow((CA(x, y) - 0.56)/0.17, 2))
  * exp(-pow((CR(x, y) - 620)/520, 2))
}
// Fine fibres along the streak direction; the across coordinate wanders a
// little so the strands wave like combed hair instead of ruled lines.
#declare CloudFibre = function(a, c) {
  0.40*f_noise3d(a/220, c/9, 0.0)
  + 0.25*f_noise3d(a/100, c/4, 3.1)
  + 0.20*f_noise3d(a/45, c/1.8, 7.7)
  + 0.15*f_noise3d(a/22, c/0.9, 13.9)
}
// Separate wisps: long soft lumps with clear sky between them.
#declare CloudWisp = function(a, c) {
  max(0, f_noise3d(a/260, c/45, 11.3)*0.75 + f_noise3d(a/110, c/22, 21.7)*0.35 - 0.47)*3.2
}
#declare CWarpC = function(x, y) {
  CA(x, y)*600 + 38*(f_noise3d(x/160, y/160, 5.5) - 0.5) + 0.00004*pow(CR(x, y) - 300, 2)
}
#declare CloudDensity = function(x, y) {
  CloudBand(x, y)
  * pow(min(1, CloudWisp(CR(x, y), CWarpC(x, y))), 1.3)
  * max(0, CloudFibre(CR(x, y), CWarpC(x, y))*2.3 - 0.65)
}

#declare Clouds = pigment {
  function { min(1, CloudDensity(x, y)*2.4) }
  color_map {
    [0.00 srgbt <1, 1, 1, 1>]
    [0.30 srgbt <0.96, 0.98, 1.0, 0.55>]
    [0.65 srgbt <1, 1, 1, 0.15>]
    [1.00 srgbt <1, 1, 1, 0.02>]
  }
}

//------------------------------------------------------------------ sun ----
#declare SunX = 738;
#declare SunY = 486;
#declare SR = function(x, y) { sqrt(pow(x - SunX, 2) + pow(y - SunY, 2)) + 0.001 }
#declare ST = function(x, y) { atan2(y - SunY, x - SunX) }
// A ray of constant pixel width along angle A, fading with length L.
#declare SRay = function(x, y, A, W, L) {
  exp(-pow(SR(x, y)*sin(ST(x, y) - A)/W, 2) - SR(x, y)/L)
}
#declare SunGlow = function(x, y) {
  min(1,
    exp(-pow(SR(x, y)/13, 2))
    + 0.55*exp(-pow(SR(x, y)/38, 2))
    + 0.30*exp(-SR(x, y)/90)
    + 0.65*(SRay(x, y, 0.30, 1.6, 60) + SRay(x, y, 1.35, 1.6, 60) + SRay(x, y, 2.40, 1.6, 60))
    + 0.35*(SRay(x, y, 0.82, 1.1, 30) + SRay(x, y, 1.87, 1.1, 30) + SRay(x, y, 2.92, 1.1, 30))
    + 0.25*exp(-SR(x, y)/45)*pow(f_noise3d(ST(x, y)*14, 0, 0), 6)*8
  )
}
// A faint coloured ring around the glint, as real lenses make.
#declare SunRing = function(x, y) { (SR(x, y) - 70)/26 }
#declare SunRingPigment = pigment {
  function { max(0, min(1, SunRing(x, y))) * (SunRing(x, y) > 0) * (SunRing(x, y) < 1) }
  color_map {
    [0.00 srgbt <0.7, 0.4, 1.0, 1.00>]
    [0.25 srgbt <0.4, 0.7, 1.0, 0.93>]
    [0.50 srgbt <0.5, 1.0, 0.5, 0.92>]
    [0.75 srgbt <1.0, 0.8, 0.3, 0.92>]
    [1.00 srgbt <1.0, 0.5, 0.4, 1.00>]
  }
}
#declare Sun = pigment {
  function { SunGlow(x, y) }
  color_map {
    [0.00 srgbt <1.00, 0.98, 0.90, 1.00>]
    [0.30 srgbt <1.00, 0.97, 0.85, 0.65>]
    [0.70 srgbt <1.00, 0.99, 0.95, 0.18>]
    [1.00 srgbt <1.00, 1.00, 1.00, 0.00>]
  }
}

//------------------------------------------------- far foliage, blurred ----
// Top edge of the flower bank: a little below the middle of the left edge,
// reaching the bottom edge at about half the width.
#declare FBankTop = function(x) {
  340 + pow(max(0, x)/430, 1.6)*270 + 14*sin(x/31 + 1) + 9*sin(x/13.7)
}
// Out-of-focus greenery and blossoms deep in the bank, so the gaps between
// the near stems show a soft flowery blur instead of bare sky.
#declare BlurGreen = pigment {
  function { f_noise3d(x/45, y/45, 2)*0.7 + f_noise3d(x/14, y/14, 4)*0.3 }
  color_map {
    [0.30 srgb <0.08, 0.25, 0.05>]
    [0.50 srgb <0.20, 0.43, 0.09>]
    [0.72 srgb <0.48, 0.68, 0.20>]
  }
}
#declare BlurPink = pigment {
  function { f_noise3d(x/17, y/17, 9) }
  pigment_map {
    [0.00 BlurGreen]
    [0.58 BlurGreen]
    [0.72 srgb <0.93, 0.50, 0.72>]
    [1.00 srgb <0.98, 0.66, 0.82>]
  }
}
#declare BlurFlowers = pigment {
  function { f_noise3d(x/13, y/13, 19) }
  pigment_map {
    [0.00 BlurPink]
    [0.62 BlurPink]
    [0.73 srgb <0.95, 0.93, 0.94>]
    [0.80 srgb <0.72, 0.10, 0.28>]
    [1.00 srgb <0.72, 0.10, 0.28>]
  }
}
#declare FarFoliage = pigment {
  function { max(0, min(1, (y - FBankTop(x) - 40)/80)) }
  pigment_map { [0 rgbt 1] [1 BlurFlowers] }
}

// Warm haze around the sun, under the sharp glint.
#declare SunHaze = pigment {
  function { min(1, 0.38*exp(-SR(x, y)/95)) }
  color_map {
    [0 srgbt <1.00, 0.94, 0.75, 1>]
    [1 srgbt <1.00, 0.94, 0.75, 0>]
  }
}

plane {
  z, 0
  texture { pigment { SkyPigment } finish { SkyFinish } }
  texture { pigment { Rainbow } finish { SkyFinish } }
  texture { pigment { Clouds } finish { SkyFinish } }
  texture { pigment { FarFoliage } finish { SkyFinish } }
  texture { pigment { SunHaze } finish { SkyFinish } }
  texture { pigment { SunRingPigment } finish { SkyFinish } }
  texture { pigment { Sun } finish { SkyFinish } }
  PixelPlane(1000)
  no_shadow
}

//-------------------------------------------------------------- bubbles ----
// What the bubbles mirror: sky above, a bright horizon, green ground below,
// and a bright patch behind the viewer that shows up as the window glint.
sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 srgb <0.20, 0.38, 0.16>]
      [0.46 srgb <0.45, 0.62, 0.35>]
      [0.50 srgb <0.95, 0.97, 1.00>]
      [0.58 srgb <0.60, 0.78, 1.00>]
      [1.00 srgb <0.12, 0.32, 0.85>]
    }
    scale 2
    translate -y
  }
}

box {
  <-1.6, -1.1, 0>, <1.6, 1.1, 0.05>
  pigment { rgb 2.4 }
  finish { ambient 0 diffuse 0 emission 1 }
  Reorient_Trans(z, vnormalize(<1.5, 0.8, 3> - <-6, 6.5, -1.5>))
  translate <-6, 6.5, -1.5>
  no_image
  no_shadow
}

// Thin-film colours swirling over the soap skin.
#macro BubbleSwirl(T)
    marble
    turbulence 1.1
    octaves 5
    omega 0.55
    lambda 2.4
    color_map {
      [0.00 srgbt <1.00, 0.30, 0.80, T>]
      [0.20 srgbt <1.00, 0.85, 0.30, T>]
      [0.40 srgbt <0.35, 1.00, 0.55, T>]
      [0.60 srgbt <0.20, 0.75, 1.00, T>]
      [0.80 srgbt <0.65, 0.35, 1.00, T>]
      [1.00 srgbt <1.00, 0.30, 0.80, T>]
    }
    scale 0.55
#end

// aoi is 1 where the skin faces the viewer and 0.5 at the silhouette, so the
// colour thickens towards the rim just as a real bubble's does.
#macro BubbleTexture(Seed)
  texture {
    pigment {
      aoi
      pigment_map {
        [0.00 rgbt 1]
        [0.25 BubbleSwirl(0.93)]
        [0.47 BubbleSwirl(0.55)]
        [0.50 BubbleSwirl(0.45)]
        [0.53 BubbleSwirl(0.55)]
        [0.75 BubbleSwirl(0.93)]
        [1.00 BubbleSwirl(0.97)]
      }
    }
    finish {
      ambient 0
      diffuse 0.15
      emission 0.55
      specular 1.2
      roughness 0.0015
      reflection { 0.025, 0.65 falloff 3 }
    }
    rotate <Seed*37, Seed*71, Seed*13>
  }
#end

#declare BubbleDepth = 3;
#declare Bubbles = array[16][3] {
  {566,  92, 40}, {776,  52, 34}, {345,  78, 30}, {575, 292, 25},
  {792, 252, 30}, {700, 215, 17}, {522,  22, 13}, {470, 234, 13},
  {366, 236, 11}, {120,  26, 15}, {642, 540, 27}, {468, 530, 17},
  {818, 128, 38}, {790, 335, 19}, {730,  10, 12}, {260, 24, 11}
}
#declare I = 0;
#while (I < dimension_size(Bubbles, 1))
  sphere {
    Px(Bubbles[I][0], Bubbles[I][1], BubbleDepth),
    Bubbles[I][2]*BubbleDepth/ImgH
    BubbleTexture(I + 1)
    no_shadow
  }
  #declare I = I + 1;
#end


//-------------------------------------------------------------- flowers ----
// Sizes are in metres; the flowers stand 0.5 to 2.6 m from the camera.

// Half-width of a petal at fraction T of its length: a narrow claw at the
// base, widening to a broad blade.
#macro PetalHalfW(T, Wd)
  (Wd/2*(0.30 + 0.70*pow(sin(min(T/0.86, 1)*pi/2), 1.1)))
#end

// One cosmos ray petal lying along +x, its base at the origin and its face
// towards +y. It is a curved sheet: the edges cup upwards, the blade bends
// and ripples a little, and the blunt tip carries three shallow teeth.
#macro PetalTipX(V)
  (PL*(0.9 + 0.07*sqrt(max(0, 1 - V*V)) + PTooth*pow(abs(sin(1.5*pi*(V + 1))), 0.6) + PSkew*V*0.03))
#end
#macro PetalPt(U, V)
  #local Xp = U*PetalTipX(V);
  <Xp,
   PCup*PW*0.5*V*V*sqrt(U) + PBend*PL*U*U + PWave*PL*sin(V*2.6*pi + PPhase)*U*U,
   V*PetalHalfW(Xp/PL, PW)>
#end

#macro PetalShape(L, Wd, Tooth, Skew, Rnd)
  #declare PL = L;
  #declare PW = Wd;
  #declare PTooth = Tooth;
  #declare PSkew = Skew;
  #declare PCup = 0.03 + 0.09*rand(Rnd);
  #declare PBend = 0.08*(rand(Rnd) - 0.6);
  #declare PWave = 0.015*rand(Rnd);
  #declare PPhase = 6.3*rand(Rnd);
  #local NU = 9;
  #local NV = 24;
  #local E = 0.01;
  mesh2 {
    vertex_vectors {
      (NU + 1)*(NV + 1),
      #local I = 0;
      #while (I <= NU)
        #local J = 0;
        #while (J <= NV)
          PetalPt(I/NU, 2*J/NV - 1),
          #local J = J + 1;
        #end
        #local I = I + 1;
      #end
    }
    normal_vectors {
      (NU + 1)*(NV + 1),
      #local I = 0;
      #while (I <= NU)
        #local J = 0;
        #while (J <= NV)
          #local U = max(E, min(1 - E, I/NU));
          #local V = max(-1 + E, min(1 - E, 2*J/NV - 1));
          vnormalize(vcross(PetalPt(U, V + E) - PetalPt(U, V - E),
                            PetalPt(U + E, V) - PetalPt(U - E, V))),
          #local J = J + 1;
        #end
        #local I = I + 1;
      #end
    }
    face_indices {
      NU*NV*2,
      #local I = 0;
      #while (I < NU)
        #local J = 0;
        #while (J < NV)
          #local A = I*(NV + 1) + J;
          <A, A + 1, A + NV + 2>, <A, A + NV + 2, A + NV + 1>,
          #local J = J + 1;
        #end
        #local I = I + 1;
      #end
    }
  }
#end

#declare PetalFinish = finish {
  ambient 0
  emission 0.05
  diffuse 0.72, 0.55
  specular 0.18
  roughness 0.035
}

// Colour from the base of the petal to its tip, plus fine radiating veins.
#macro PetalTexture(CBase, CMid, CTip, L)
  texture {
    pigment {
      gradient x
      color_map { [0 CBase] [0.35 CMid] [1 CTip] }
      scale L*1.15
    }
    finish { PetalFinish }
  }
  texture {
    pigment {
      radial frequency 110
      color_map { [0 CBase filter 0.9] [0.3 rgbt 1] [0.7 rgbt 1] [1 CBase filter 0.9] }
    }
    finish { PetalFinish }
  }
#end

// Colour schemes: base, middle and tip of the petal.
#declare Schemes = array[6][3] {
  {srgb <0.84, 0.26, 0.56>, srgb <0.95, 0.50, 0.74>, srgb <0.98, 0.66, 0.83>},  // pink
  {srgb <0.92, 0.52, 0.74>, srgb <0.98, 0.74, 0.87>, srgb <0.99, 0.85, 0.92>},  // pale pink
  {srgb <0.94, 0.76, 0.84>, srgb <0.92, 0.91, 0.91>, srgb <0.93, 0.93, 0.94>},  // white
  {srgb <0.50, 0.02, 0.14>, srgb <0.76, 0.05, 0.24>, srgb <0.84, 0.10, 0.30>},  // crimson
  {srgb <0.78, 0.10, 0.42>, srgb <0.90, 0.27, 0.58>, srgb <0.94, 0.42, 0.68>},  // rose
  {srgb <0.62, 0.02, 0.20>, srgb <0.86, 0.12, 0.36>, srgb <0.92, 0.25, 0.45>}   // raspberry
}

#declare DiscFinish = finish { ambient 0 emission 0.05 diffuse 0.8 specular 0.25 roughness 0.02 }
#declare StemTexture = texture {
  pigment { srgb <0.33, 0.55, 0.16> }
  finish { ambient 0 emission 0.04 diffuse 0.75, 0.35 specular 0.25 roughness 0.03 }
}
#declare LeafTexture = texture {
  pigment { srgb <0.26, 0.50, 0.12> }
  finish { ambient 0 emission 0.04 diffuse 0.75, 0.5 specular 0.2 roughness 0.04 }
}

// A whole flower head facing +y, centred on the origin; L is the petal length.
#macro CosmosHead(L, Scheme, Rnd)
  #local Rc = 0.24*L;
  union {
    #local K = 0;
    #while (K < 8)
      object {
        PetalShape(L, 0.66*L*(0.92 + 0.16*rand(Rnd)), 0.025 + 0.03*rand(Rnd), rand(Rnd) - 0.5, Rnd)
        PetalTexture(Schemes[Scheme][0], Schemes[Scheme][1], Schemes[Scheme][2], L)
        rotate x*(rand(Rnd) - 0.5)*16
        rotate z*(6 + 14*rand(Rnd))
        translate x*Rc*0.55
        rotate y*(K*45 + (rand(Rnd) - 0.5)*9)
      }
      #local K = K + 1;
    #end
    // Yellow disc of tiny florets, set in a spiral the way they grow.
    sphere {
      0, 1
      scale <Rc, Rc*0.42, Rc>
      pigment { srgb <0.92, 0.62, 0.05> }
      finish { DiscFinish }
    }
    #local NFl = 46;
    #local K = 1;
    #while (K <= NFl)
      #local Rr = Rc*0.93*sqrt(K/NFl);
      #local Aa = K*137.508;
      sphere {
        <Rr*cos(radians(Aa)), Rc*0.42*sqrt(max(0, 1 - pow(Rr/Rc, 2))) + Rc*0.02, Rr*sin(radians(Aa))>,
        Rc*0.12
        pigment {
          #if (K < NFl*0.3)
            srgb <0.85, 0.80, 0.15>
          #else
            srgb <1.0, 0.80 - 0.12*rand(Rnd), 0.08>
          #end
        }
        finish { DiscFinish }
      }
      #local K = K + 1;
    #end
    // Green cup of bracts behind the head.
    cone {
      <0, -0.02*L, 0>, Rc*0.95, <0, -0.28*L, 0>, Rc*0.25
      texture { StemTexture }
    }
  }
#end

// Point on a cubic Bezier curve.
#macro Bez(P0, P1, P2, P3, T)
  (pow(1 - T, 3)*P0 + 3*pow(1 - T, 2)*T*P1 + 3*(1 - T)*T*T*P2 + T*T*T*P3)
#end

#macro StemCurve(P0, P1, P2, P3, R0, R1)
  #local NSeg = 14;
  #local K = 0;
  #while (K < NSeg)
    #local A = Bez(P0, P1, P2, P3, K/NSeg);
    #local B = Bez(P0, P1, P2, P3, (K + 1)/NSeg);
    #local Ra = R0 + (R1 - R0)*K/NSeg;
    #local Rb = R0 + (R1 - R0)*(K + 1)/NSeg;
    cone { A, Ra, B, Rb }
    sphere { B, Rb }
    #local K = K + 1;
  #end
#end

// Feathery cosmos leaf: a drooping midrib with thread-like segments.
#macro CosmosLeaf(Len, Rnd)
  #local Rl = 0.0009;
  union {
    #local NR = 6;
    #local K = 0;
    #while (K < NR)
      #local T0 = K/NR;
      #local T1 = (K + 1)/NR;
      cylinder { <T0*Len, -0.35*Len*T0*T0, 0>, <T1*Len, -0.35*Len*T1*T1, 0>, Rl*(1.2 - 0.5*T0) }
      #local K = K + 1;
    #end
    #local K = 1;
    #while (K <= 6)
      #local T = K/7;
      #local Base = <T*Len, -0.35*Len*T*T, 0>;
      #local Lf = Len*0.42*(1 - 0.65*T)*(0.8 + 0.4*rand(Rnd));
      #local Sd = -1;
      #while (Sd <= 1)
        #local Dir = vnormalize(<0.75, -0.25 - 0.3*T, Sd*0.7>);
        #local Mid = Base + Dir*Lf*0.5;
        #local End = Mid + vnormalize(Dir + <0.3, -0.35, 0>)*Lf*0.5;
        cylinder { Base, Mid, Rl*0.9 }
        cylinder { Mid, End, Rl*0.75 }
        #local Sd = Sd + 2;
      #end
      #local K = K + 1;
    #end
    texture { LeafTexture }
    // Hair-thin shadows only streak the petals.
    no_shadow
  }
#end

// The same bank edge, for placing plants while parsing.
#macro BankTop(X)
  FBankTop(X)
#end

// Syllable boxes the flower heads must leave clear.
#declare TextBoxes = array[17][2] {
  {104, 232}, {616, 48}, {536, 192}, {224, 280}, {408, 264}, {416, 64},
  {392, 424}, {568, 432}, {424, 144}, {256, 376}, {512, 344}, {680, 128},
  {176, 64}, {56, 120}, {672, 360}, {248, 152}, {632, 264}
}
#macro ClearOfText(X, Y, Rp)
  #local Ok = 1;
  #local K = 0;
  #while (K < 17)
    #local Nx = max(TextBoxes[K][0] - 6, min(X, TextBoxes[K][0] + 106));
    #local Ny = max(TextBoxes[K][1] - 6, min(Y, TextBoxes[K][1] + 63));
    #if (sqrt(pow(X - Nx, 2) + pow(Y - Ny, 2)) < Rp)
      #local Ok = 0;
    #end
    #local K = K + 1;
  #end
  Ok
#end

// A round bud wrapped in green bracts, some showing a tip of colour.
#macro CosmosBud(Rb, Scheme, Rnd)
  union {
    sphere {
      0, 1
      scale <1, 1.25, 1>*Rb
      texture {
        pigment {
          gradient y
          color_map {
            [0.00 srgb <0.28, 0.50, 0.14>]
            [0.70 srgb <0.36, 0.58, 0.18>]
            [0.85 Schemes[Scheme][1]]
            [1.00 Schemes[Scheme][0]]
          }
          scale 2.5*Rb
          translate -1.25*Rb*y
        }
        normal { radial 0.4 frequency 8 }
        finish { ambient 0 emission 0.04 diffuse 0.75 specular 0.2 roughness 0.03 }
      }
    }
    cone { <0, -0.6*Rb, 0>, 0.8*Rb, <0, -1.8*Rb, 0>, 0.2*Rb texture { StemTexture } }
  }
#end

// A stem from below the frame to point Top (reached travelling along N),
// dressed with two or three pairs of feathery leaves.
#macro LeafyStem(Top, N, D, R0, R1, LeafFrom, LeafTo)
  #local Bot = <Top.x + (rand(RF) - 0.5)*0.25*D, -0.5*D - 0.15, Top.z + 0.1*rand(RF)>;
  #local H = Top.y - Bot.y;
  #local C1 = Bot + <(rand(RF) - 0.5)*0.1*H, 0.45*H, 0>;
  #local C2 = Top - N*0.22*H + <0, -0.1*H, 0>;
  union {
    StemCurve(Bot, C1, C2, Top, R0, R1)
    texture { StemTexture }
  }
  #local T = LeafFrom + 0.1*rand(RF);
  #while (T < LeafTo)
    #local Q = Bez(Bot, C1, C2, Top, T);
    #local Yaw = 360*rand(RF);
    #local Sd = 0;
    #while (Sd < 2)
      object {
        CosmosLeaf(0.05 + 0.05*rand(RF), RF)
        rotate z*(25 + 25*rand(RF))
        rotate y*(Yaw + 180*Sd)
        translate Q
      }
      #local Sd = Sd + 1;
    #end
    #local T = T + 0.2 + 0.1*rand(RF);
  #end
#end

#declare RF = seed(7321);
#declare MaxF = 160;
#declare FX = array[MaxF];
#declare FY = array[MaxF];
#declare FR = array[MaxF];
#declare NF = 0;

// Scatters Count plants at depths D0..D1, their heads Y0..Y1 pixels below
// the bank top. Kind 0 is a flower, 1 a bud, 2 a stem with leaves only.
#macro PlaceLayer(Kind, Count, D0, D1, X0, X1, Y0, Y1, Spacing)
  #local Placed = 0;
  #local Tries = 0;
  #while (Placed < Count & Tries < 4000)
    #local Tries = Tries + 1;
    #local X = X0 + (X1 - X0)*rand(RF);
    #local Y = BankTop(X) + Y0 + (Y1 - Y0)*rand(RF);
    #local D = D0 + (D1 - D0)*rand(RF);
    #local L = 0.034 + 0.012*rand(RF);
    #if (Kind = 1)
      #local L = 0.012;
    #end
    #local Rp = L*1.05/D*ImgH;
    #local Ok = ClearOfText(X, Y, Rp*0.95);
    #if (Y < BankTop(X) + min(Y0, 0) + 0.35*Rp)
      #local Ok = 0;
    #end
    #if (Kind < 2)
      #local K = 0;
      #while (K < NF & Ok)
        #if (sqrt(pow(X - FX[K], 2) + pow(Y - FY[K], 2)) < Spacing*(Rp + FR[K]))
          #local Ok = 0;
        #end
        #local K = K + 1;
      #end
    #end
    #if (Ok)
      #if (Kind < 2)
        #declare FX[NF] = X;
        #declare FY[NF] = Y;
        #declare FR[NF] = Rp;
        #declare NF = NF + 1;
      #end
      #local Placed = Placed + 1;
      #local P = Px(X, Y, D);
      #local Sc = rand(RF);
      #local Scheme = (Sc < 0.30 ? 0 : (Sc < 0.42 ? 1 : (Sc < 0.62 ? 2 : (Sc < 0.80 ? 3 : (Sc < 0.92 ? 4 : 5)))));
      // Heads turn mostly towards the viewer, a little up and to the sun.
      #if (rand(RF) < 0.7)
        #local N = vnormalize(<-0.25 + 0.85*rand(RF), 0.05 + 0.75*rand(RF), -1>);
      #else
        #local N = vnormalize(<-0.6 + 1.6*rand(RF), 0.8 + 1.2*rand(RF), -1>);
      #end
      #switch (Kind)
        #case (0)
          object { CosmosHead(L, Scheme, RF) Reorient_Trans(y, N) translate P }
          LeafyStem(P - N*0.22*L, N, D, 0.0030, 0.0020, 0.15, 0.75)
        #break
        #case (1)
          #local N = vnormalize(N + y*1.5);
          object { CosmosBud(0.006, Scheme, RF) Reorient_Trans(y, N) translate P }
          LeafyStem(P - N*0.01, N, D, 0.0022, 0.0014, 0.3, 0.7)
        #break
        #else
          LeafyStem(P, vnormalize(N + y*2), D, 0.0022, 0.0012, 0.2, 1.0)
      #end
    #end
  #end
#end

union {
  PlaceLayer(0,  9, 0.46, 0.62, -40, 300, 110, 330, 0.80)
  PlaceLayer(0, 24, 0.80, 1.20, -30, 390,  25, 260, 0.85)
  PlaceLayer(0, 46, 1.50, 2.60, -20, 440,   0, 150, 0.80)
  // A few taller stems poke above the rest.
  PlaceLayer(0,  6, 1.60, 2.40,  20, 380, -45, -10, 0.90)
  PlaceLayer(1, 14, 1.20, 2.40,   0, 420, -40,  60, 0.90)
  PlaceLayer(2, 30, 0.60, 2.20, -20, 400,  20, 300, 0.00)
}

// Daylight from high behind the viewer's left shoulder, the low sun behind
// the flowers rim-lighting them, and a shadowless blue fill from the sky.
light_source { <-35, 45, -50>*20 color srgb <1.0, 0.97, 0.92>*1.25 }
light_source { <70, 25, 80>*20 color srgb <1.0, 0.95, 0.85>*0.7 }
light_source { <0, 10, -60>*20 color srgb <0.80, 0.88, 1.0>*0.35 shadowless }
