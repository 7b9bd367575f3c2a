# Raiders: an engine and a gun for each, both loops, and three sizes of wreck.

# engine GAIN FIRINGS CUTOFF: a two-second piston engine, firing so many times a second.
engine() {
    hum "$1" 2 sawtooth "$2" lowpass "$3" highpass 70 tremolo "$(calc "$2 / 4")" 45
    hiss $(($1 - 5)) 2 pinknoise bandpass "$3" 0.7q tremolo "$2" 95
}

engine 0 62 900
hum -12 2 square 125 lowpass 700 tremolo 1.5 60
hiss -18 2 pinknoise highpass 1500
loop enemy/buggy_move 2

use round 0,0.11,0.22,0.33,0.8,0.91,1.02 0 speed 0.85
volley enemy/buggy_shoot 1.6 lowpass 4500 reverb 18

engine 0 118 2200
hum -8 2 sawtooth 237 bandpass 1300 1q tremolo 1 70
loop enemy/biker_move 2

use round 0,0.07,0.14,0.6,0.67,0.74 0 speed 1.55
volley enemy/biker_shoot 1.2 reverb 18

engine 0 38 520
use clank "$(every 0.125 2)" -13 speed 1.9
use latch "$(every 0.25 2 0.06)" -10 speed 0.6
loop enemy/halftrack_move 2

use report 0,1.2 0 speed 1.05
use clank 0.35,1.55 -19 speed 1.4
volley enemy/halftrack_shoot 2.4 lowpass 3800 reverb 25

engine 0 46 680
hum -21 2 triangle 690 tremolo 2 50
hiss -12 2 brownnoise lowpass 500
loop enemy/rocket_truck_move 2

use launch 0,0.22 0 speed 0.75
swell 0.1 -16 0.9 0.2 sine 1900/800
volley enemy/rocket_truck_shoot 1.8 reverb 25

# Rotor slap over a small motor.
hiss 0 2 pinknoise bandpass 420 0.8q tremolo 13 100 tremolo 13 100
hum -13 2 sawtooth 156 lowpass 1400 tremolo 13 50
loop enemy/gyro_move 2

use round "$(every 0.18 1.44)" 0 speed 1.25
use latch "$(every 0.18 1.44 0.09)" -14 speed 1.5
volley enemy/gyro_shoot 1.44 reverb 15

hum 0 2 sawtooth 92 lowpass 1500
hum -3 2 sawtooth 93.5 lowpass 1100
hiss -11 2 pinknoise bandpass 1500 0.6q tremolo 46 80
loop enemy/biplane_move 2

use round "$(every 0.09 0.63)" 0 speed 1.1
use round "$(every 0.09 0.63 0.03)" -5 speed 1.3
volley enemy/biplane_shoot 1.1 highpass 300 reverb 25

hum 0 2 sawtooth 55 lowpass 380
hum -2 2 sawtooth 55.5 lowpass 460
hum -9 2 triangle 165 tremolo 4 70
hiss -12 2 pinknoise bandpass 600 1q tremolo 0.5 50
loop enemy/blimp_move 2

# A hollow thump, and the shell whistling down.
use thud 0 -2 speed 1.2
swell 0.05 -15 0.75 0.4 sine 1700/750
use report 0.02 -3 speed 0.9 lowpass 1400
volley enemy/blimp_shoot 1.5 reverb 35

# A handful of rifles firing at will.
use round 0,0.74 0 speed 0.7
use round 0.21,1.3 -3 speed 0.9
use round 0.52,1.05,1.48 -5 speed 0.78
volley enemy/barricade_shoot 1.8 reverb 45

use report "$(every 0.3 1.2)" 0 speed 1.2 lowpass 2200
use latch "$(every 0.3 1.2 0.14)" -13 speed 0.8
volley enemy/pillbox_shoot 1.5 reverb 40 30 30

# Servos and steel feet.
engine -2 34 480
swell 0,1 -13 0.45 0.2 sawtooth 380/760 bandpass 1100 2q
swell 0.5,1.5 -14 0.45 0.2 sawtooth 700/340 bandpass 1100 2q
use clank "$(every 0.25 2)" -8 speed 0.75
loop enemy/scorpion_move 2

hum -4 2 square 60 highpass 160 lowpass 2600 tremolo 7 80
use spark 0,0.36,0.9,1.22,1.7 0 speed 0.5
use spark 0.2,0.65,1.05,1.5 -4 speed 0.8
loop enemy/scorpion_shoot 2 reverb 25

# The blade sings above the motor.
engine 0 52 800
hum -9 2 sawtooth 624 bandpass 1900 1.5q tremolo 26 60
hum -14 2 sawtooth 941 bandpass 2800 2q tremolo 1 70
loop enemy/ripsaw_move 2

use report "$(every 0.125 1.5)" 0 speed 1.9
hiss -13 1.5 whitenoise bandpass 3100 4q tremolo 64 80
volley enemy/ripsaw_shoot 1.5 reverb 20

engine 0 26 340
use thud "$(every 0.5 2)" -1 speed 0.8
use clank "$(every 0.25 2 0.12)" -12 speed 0.5
swell 0.6 -25 0.5 0.2 sine 1500/1650 tremolo 18 70
loop enemy/mammoth_move 2

use report 0,0.28 0 speed 0.52
use blast 0.02 -7 speed 1.2
use clank 1.1 -18 speed 0.55
volley enemy/mammoth_shoot 2 reverb 45

# A roaring firebox and its bellows.
hiss 0 2 brownnoise lowpass 520 tremolo 2 50
hum -7 2 sawtooth 41 lowpass 420
use chuff "$(every 0.5 2)" -3 speed 0.55
use latch 0.13,0.41,0.87,1.22,1.31,1.76 -19 speed 2.2
loop enemy/furnace_move 2

hiss 0 2 pinknoise lowpass 1500 tremolo 17 45 tremolo 3 30
hiss -11 2 whitenoise bandpass 3600 0.8q tremolo 5 40
use latch 0.07,0.33,0.52,0.94,1.18,1.49,1.57,1.83 -13 speed 2.6
loop enemy/furnace_shoot 2

for take in 1:1.45 2:1.25 3:1.65; do
    use blast 0 0 speed "${take#*:}"
    use scrap 0.12 -13 speed "${take#*:}"
    once "enemy/break_small_${take%:*}" reverb 25
done

for take in 1:0.95 2:0.8; do
    use blast 0 0 speed "${take#*:}"
    use blast 0.19 -5 speed 1.4
    use scrap 0.3 -13 speed "${take#*:}"
    once "enemy/break_large_${take%:*}" reverb 40
done

# A chain of blasts, then the big one.
use blast 0,0.55 -4 speed 1.3
use blast 0.27,0.78 -5 speed 1.05
use blast 1.05 0 speed 0.55
swell 0.3 -17 1.6 0.5 sawtooth 260/60 lowpass 900 tremolo 19 60
use scrap 1.3,1.9 -15 speed 0.7
once enemy/break_boss reverb 55
