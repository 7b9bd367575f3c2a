# A loop's length is its score's: bars x 4 x 60 / tempo.

score depot
loop music/depot 80

score battle
loop music/battle 76.8

score win
once jingle/win

score lose
once jingle/lose
