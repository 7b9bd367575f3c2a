# The shed: an engine simmering, and fitters at work somewhere down the hall.
hiss -7 16 brownnoise lowpass 260
hiss -22 16 pinknoise bandpass 2600 1q tremolo 0.25 50
use chuff "$(every 2 16 0.4)" -12 speed 0.6
use clank 1.2,1.75,2.3,9.6,10.1 -8 speed 0.95 lowpass 2200
use clank 6.4,13.7 -11 speed 0.5
use ratchet 4.3,4.75,12.1 -13 speed 0.8
use steam 7.3 -10 speed 0.45
use scrap 14.4 -19 speed 1.3
loop ambience/depot 16 reverb 80 50 100

# Open country: gusts, birds, and a train a long way off.
hiss 0 16 pinknoise bandpass 380 1q tremolo 0.125 60
hiss -9 16 pinknoise bandpass 950 3q tremolo 0.1875 85
hiss -21 16 pinknoise bandpass 3200 1q lowpass 5500 tremolo 0.3125 70
swell 2.1,2.26,2.42,11.3,11.46 -17 0.09 0.03 sine 2900/4100
swell 5.8,6.15,13.9 -19 0.22 0.05 sine 3600/2500 tremolo 38 70
use whistle 8.2 -15 speed 0.75 lowpass 1200
loop ambience/map 16 reverb 60 treble -9 6000
