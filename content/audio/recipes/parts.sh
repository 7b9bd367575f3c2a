# Building blocks that the other recipes share. tools/make-audio explains the commands.

# A gun's report: the crack, the body, and the thump in the chest.
strike 0 -3 0.12 whitenoise highpass 1200 lowpass 7000
strike 0 0 0.7 pinknoise lowpass 1800
strike 0 -1 0.6 sine 170/35
keep report gain -n -1 overdrive 9 gain -12

# A rifle-calibre round.
strike 0 0 0.14 whitenoise bandpass 1900 0.6q
strike 0 -3 0.16 triangle 330/70
keep round gain -n -1 overdrive 8 gain -12

# An explosion with a rolling tail.
strike 0 -5 0.3 whitenoise lowpass 5000
strike 0 0 2 pinknoise lowpass 1100 tremolo 23 45
strike 0 -2 1.4 sine 110/22
swell 0.03 -9 1.3 0.1 brownnoise lowpass 420 tremolo 9 50
keep blast gain -n -1 overdrive 10 gain -12

# Struck plate: partials that share no common pitch.
strike 0 0 0.7 sine 412
strike 0 -2 0.55 sine 1067
strike 0 -5 0.45 sine 1733
strike 0 -8 0.3 sine 2891
strike 0 -3 0.05 whitenoise highpass 1500
keep clank

# A small catch snapping shut.
strike 0 0 0.05 whitenoise bandpass 2600 1.5q
strike 0 -4 0.11 sine 1350
strike 0 -2 0.12 sine 420/260
keep latch

# Something heavy being set down.
strike 0 0 0.4 sine 190/60
strike 0 -5 0.2 pinknoise lowpass 900
keep thud

# Scrap raining down.
use clank 0 -2 speed 1.3
use clank 0.11,0.52 -7 speed 2.1
use clank 0.23 -4 speed 0.9
use clank 0.37,0.74 -11 speed 2.8
use clank 0.63 -12 speed 1.6
keep scrap

swell 0 0 0.7 0.04 whitenoise highpass 2200 lowpass 7500
swell 0 -6 0.4 0.02 pinknoise bandpass 1300 1q
keep steam

# One beat of a locomotive's exhaust.
swell 0 0 0.19 0.015 pinknoise bandpass 620 0.7q
swell 0 -11 0.16 0.02 whitenoise bandpass 3400 1q
strike 0 -7 0.25 sine 120/65
keep chuff

# A three-chime steam whistle on D minor.
swell 0 0 0.8 0.07 triangle 580/592
swell 0 -2 0.8 0.09 triangle 690/704
swell 0 -4 0.8 0.1 triangle 868/886
swell 0 -11 0.8 0.04 whitenoise bandpass 1800 1.5q
keep whistle

swell 0 0 0.26 0.14 pinknoise bandpass 700 1q
swell 0.07 -3 0.24 0.12 pinknoise bandpass 1900 1q
keep whoosh

# A rocket leaving its tube.
strike 0 -3 0.25 sine 260/70
swell 0 0 0.6 0.03 pinknoise bandpass 1000 0.6q tremolo 47 40
swell 0.04 -7 0.7 0.12 whitenoise bandpass 3800 1q
swell 0.02 -17 0.6 0.1 sawtooth 500/1700 lowpass 2500
keep launch

strike 0 0 0.14 whitenoise highpass 2200 lowpass 9000 tremolo 170 100
strike 0 -5 0.16 sawtooth 3200/240
keep spark

use latch 0,0.045,0.09,0.135 -3 speed 1.25
use latch 0.19 0
keep ratchet
