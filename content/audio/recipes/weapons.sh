# The train's guns. Each loops for as long as its gun fires.

# Slow and deep, with the breech working between shots.
use report 0 0 speed 0.72
use report 1 -1 speed 0.68
use clank 0.48,1.48 -22 speed 0.8
use latch 0.66,1.66 -19 speed 0.7
volley weapon/cannon 2 reverb 35 60 70

# Two barrels in turn: pom-pom, pom-pom.
use report 0,1 0 speed 1.35
use report 0.15,0.65,1.15,1.65 -2 speed 1.6
use report 0.5,1.5 -1 speed 1.3
use clank "$(every 0.5 2 0.3)" -23 speed 2.2
volley weapon/twin_flak 2 reverb 20

use launch 0 0
use launch 0.8 -1 speed 1.1
use launch 1.6 -1 speed 0.93
volley weapon/rocket_pod 2.4 reverb 25

# A bright open fifth that beats against itself.
hum 0 2 sawtooth 220 lowpass 1500
hum -4 2 sawtooth 221.5 lowpass 1900
hum -5 2 triangle 330 tremolo 6 40
hum -14 2 sine 1320 tremolo 12 80
hum -18 2 sine 1761 tremolo 7 90
hiss -17 2 whitenoise bandpass 5200 2q tremolo 12 50
loop weapon/sun_lance 2

use round "$(every 0.2 1.6)" 0
use round "$(every 0.2 1.6 0.067)" -3 speed 1.07
use round "$(every 0.2 1.6 0.133)" -2 speed 0.95
hum -26 1.6 sawtooth 480 lowpass 2000
volley weapon/gatling 1.6 reverb 12

hum -5 2 sawtooth 100 highpass 250 lowpass 4200 tremolo 13 60
hiss -9 2 whitenoise highpass 2800 lowpass 8000 tremolo 100 100 tremolo 9 70
use spark 0,0.43,0.71,1.24,1.63 0
use spark 0.17,0.58,0.98,1.39,1.86 -3 speed 1.4
loop weapon/arc_coil 2
