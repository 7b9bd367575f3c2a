# It roars in, bursts, and crackles on.
swell 0 -6 0.6 0.42 pinknoise bandpass 900 0.6q tremolo 21 50
swell 0 -17 0.5 0.35 sawtooth 900/180 lowpass 1500
use blast 0.42 0 speed 0.9
swell 0.5 -13 1.4 0.2 pinknoise lowpass 2200 tremolo 14 60
use latch 0.8,0.97,1.21,1.3,1.55 -22 speed 2.5
once ability/fire reverb 35

# The crack comes first, the thunder after.
use spark 0,0.05,0.13 -1 speed 0.8
strike 0.16 0 0.7 whitenoise lowpass 8000 tremolo 61 70
use blast 0.17 -3 speed 1.3
swell 0.3 -7 2 0.25 brownnoise lowpass 380 tremolo 6 70
once ability/lightning reverb 60

swell 0 -8 0.55 0.4 whitenoise bandpass 4200 2q
use thud 0.4 -3 speed 1.3
strike 0.4 -2 0.6 whitenoise highpass 3200 tremolo 83 80
use scrap 0.4 -5 speed 3.1
notes 0.42 -5 8 "e''b'g'e'b2"
swell 0.5 -17 1.2 0.2 whitenoise bandpass 6500 3q
once ability/ice reverb 60

use ratchet 0 -2
use clank 0.3,0.48 -3 speed 1.7
notes 0.55 0 11 "d2^f2a2d'6"
once ability/repair reverb 30

swell 0 -3 0.6 0.4 sawtooth 73/294 lowpass 1200
swell 0.3 0 1.2 0.12 triangle 294 tremolo 11 45
swell 0.3 -3 1.2 0.15 triangle 441 tremolo 9 45
notes 0.36 -5 98 "[d'a']8"
once ability/shield reverb 55

use latch 0 -7
swell 0.02 0 0.8 0.04 whitenoise bandpass 2400 0.5q tremolo 37 25
use steam 0.25 -7 speed 1.3
once ability/extinguisher

use whistle 0 0 speed 1.2
use steam 0 -9
once ability/train reverb 40

# The raiders' war horn.
notes 0 0 57 "[D,A,]4z[_E,_B,]10"
use thud 0,0.31 -3
once enemy/attack reverb 50
