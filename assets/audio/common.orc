; The format of every effect, and the voices that several of them use.
;
; Levels are written for a race, where nothing may clip even if every peak coincides: the music
; and the engine, as played, reach 0.55 together, which leaves 0.45 for any two other effects.

sr = 44100
ksmps = 1
nchnls = 1
0dbfs = 1
seed 1987

; A strike: rises in a millisecond, falls by 60 dB in iDecay seconds, and is silent as the note ends.
opcode Strike, a, i
    iDecay xin
    aFall expon 1, iDecay, 0.001
    xout aFall * linen:a(1, 0.001, p3, 0.005)
endop

; The pulse wave of an arcade sound chip, with its harshest harmonics rounded off.
opcode Chip, a, kk
    kHertz, kWidth xin
    xout butterhp(butterlp(vco2(1, kHertz, 2, kWidth), 6000), 80)
endop

; White noise through a band of kWidth hertz around kCentre.
opcode NoiseBand, a, kk
    kCentre, kWidth xin
    xout butterbp(noise:a(1, 0), kCentre, kWidth)
endop

; A knock on something hard: a damped tone with a tick of noise at its front.
opcode Knock, a, ii
    iHertz, iDecay xin
    aTone = poscil:a(Strike(iDecay), iHertz) + 0.4 * poscil:a(Strike(iDecay / 2), iHertz * 2.76)
    xout aTone + NoiseBand(3500, 4000) * Strike(0.015)
endop
