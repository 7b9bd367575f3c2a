# The interface is brass, steam and small bells, tuned to the depot's music in D major.

for take in 1:1 2:1.06 3:0.95; do
    use latch 0 0 speed "${take#*:}"
    strike 0 -3 0.16 sine 587
    once "ui/click_${take%:*}"
done

use latch 0 -2 speed 0.8
use latch 0.07 0 speed 1.3
once ui/settings_click

use whoosh 0 -3 speed 1.2
notes 0.08 0 12 "Ad2"
once ui/popup_show

use whoosh 0 -3 speed 1.4 reverse
notes 0.03 0 12 "dA2"
once ui/popup_hide

use whoosh 0 0 speed 0.8
use latch 0.16,0.25 -11 speed 0.5
once ui/train_swipe

swell 0 0 0.14 0.01 square 156 lowpass 1100
swell 0.15 0 0.3 0.01 square 117 lowpass 900
use thud 0,0.15 -5 speed 1.3
once ui/buy_error

# The till: drawer, coins, bell.
use latch 0 -3 speed 0.7
use scrap 0.04 -7 speed 4
notes 0.09 0 9 "ad'6"
once ui/buy_complete reverb 25

use clank 0,0.16 -2 speed 1.2
notes 0.3 0 61 "[DA]2[^Fd]2[Ad^f]7"
use steam 0.5 -17
once ui/upgrade_complete reverb 35

use ratchet 0 -1
notes 0.24 0 56 "A2d5"
use clank 0.36 -8 speed 1.43
once ui/weapon_upgrade reverb 30

notes 0 0 8 "d^fad'^f'a'4"
swell 0 -15 0.7 0.35 whitenoise bandpass 6000 2q
once ui/ability_upgrade reverb 50

use latch 0 -5
notes 0.02 0 11 "ad'4"
once ui/ability_add

use latch 0 -5 speed 0.85
notes 0.02 0 11 "ad4"
once ui/ability_remove

use latch 0 -3 speed 0.7
use thud 0.1 -2 speed 1.3
use clank 0.1 0 speed 1.15
once ui/weapon_add reverb 20

use clank 0 -2 speed 0.9
use ratchet 0.04 0 speed 0.85
use whoosh 0.12 -9
once ui/weapon_remove reverb 20

# Buffers meet, and the coupling drops.
use thud 0 0 speed 0.9
use clank 0 -1 speed 0.55
use clank 0.17 -5 speed 0.8
use steam 0.22 -14
once ui/carriage_add reverb 35

# The shed door rolls aside.
swell 0 -3 0.7 0.3 pinknoise lowpass 650 tremolo 19 60
use thud 0.55 -2
use clank 0.55 -8 speed 0.6
once ui/open_depot reverb 55

use whistle 0 -2 trim 0 0.24 fade h 0 -0 0.08
use whistle 0.3 0 speed 0.99
use chuff 0.75,1.1,1.38,1.6 -6 speed 0.85
once ui/start_game reverb 50
