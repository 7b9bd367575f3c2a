# Four exhaust beats to a turn of the wheels, and the rail joints under the bogies.
use chuff "$(every 0.8 3.2)" 0
use chuff "$(every 0.8 3.2 0.2)" -6 speed 1.1
use chuff "$(every 0.8 3.2 0.4)" -3 speed 0.96
use chuff "$(every 0.8 3.2 0.6)" -6 speed 1.15
use latch 0.1,0.22,1.7,1.82 -8 speed 0.45
use latch 0.5,0.62,2.1,2.22 -12 speed 0.4
hiss -11 3.2 brownnoise lowpass 300
hiss -27 3.2 pinknoise bandpass 2400 2q
loop train/move 3.2

# The boiler plate gives, and the steam gets out.
use blast 0 0 speed 0.85
use clank 0.02 -5 speed 0.45
swell 0.25 -15 1.1 0.3 sawtooth 310/140 bandpass 800 3q tremolo 31 70
use steam 0.35 -13 speed 0.55
use scrap 0.45 -13 speed 0.75
once train/break reverb 40
