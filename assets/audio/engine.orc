; The one engine behind the idle, the rising and falling notes, the long loop and the limiter:
; four uneven cylinders firing into an exhaust pipe.
;
; "Revs" run from 0 at idle to 1 at the red line. Loudness and tone follow from them alone, so two
; sounds that meet at the same revs match.

#include "common.orc"

giIdleHertz = 50 ; firings a second
giRedLineHertz = 300
giCylinders ftgen 0, 0, -4, -2, 1, 0.6, 0.88, 0.72
giNoise ftgen 0, 0, -262144, -21, 1, 1

; The revs at kPosition (0 to 1) of the rising note: eager at first, yet still climbing at the end,
; so that a shift is heard anywhere along it.
opcode RevsAt, k, k
    kPosition xin
    xout 0.45 * kPosition + 0.55 * (1 - exp(-3 * kPosition)) / (1 - exp(-3))
endop

; kSpark is 1 while the cylinders fire and 0 when the ignition is cut. kDrift scales the pitch.
; All that is random repeats after iSeconds and iFirings, which lets a loop close on itself.
opcode Engine, a, kkkii
    kRevs, kSpark, kDrift, iSeconds, iFirings xin
    kHertz = giIdleHertz * (giRedLineHertz / giIdleHertz) ^ kRevs * kDrift

    aFiring = phasor:a(kHertz / iFirings) * iFirings
    aStroke = frac(aFiring)
    aStrength = table:a(aFiring % 4, giCylinders) * (0.78 + 0.44 * table:a(aFiring, giNoise))
    aPulse = aStrength * (1 - exp(-aStroke * 45)) * exp(-aStroke * 6) * (1 - aStroke)
    aAir = table:a(phasor:a(1 / iSeconds) * iSeconds * sr, giNoise) * 2 - 1
    aGas = butterhp(aPulse * (0.2 + 0.8 * kSpark) * (1 + 0.55 * aAir), 35)

    ; The pipe's open end sends each pulse back inverted.
    aEcho init 0
    aPipe = aGas - 0.38 * aEcho
    aEcho = delay(tone(aPipe, 2200), 0.0043)

    aBody = (0.45 + 0.25 * kRevs) * butterlp(aPipe, 320) + (2 - 0.7 * kRevs) * butterbp(aPipe, 430, 300)
    aRasp = (2.6 - 0.9 * kRevs) * butterbp(aPipe, 1050, 600) + 1.5 * butterbp(aPipe, 2400, 1300)

    ; The whole block rocks once a revolution, which keeps some weight under high revs.
    aRumble = 0.07 * kRevs * sin(aFiring * $M_PI)

    aGrowl = tanh((aBody + aRasp + aRumble) * (4.2 - 0.8 * kRevs))
    xout butterhp(butterlp(aGrowl, 3200 + 2800 * kRevs), 30) * (0.41 + 0.04 * kRevs)
endop

; The note from position iFrom to position iTo of the climb, over the length of the score's note.
opcode Sweep, a, ii
    iFrom, iTo xin
    aEngine Engine RevsAt(line:k(iFrom, p3, iTo)), 1, 1, 5, 4096
    xout linen:a(aEngine, 0.002, p3, 0.002)
endop

; Steady revs for a loop of iSeconds, wandering by the fraction iWander. The loop must hold a
; multiple of four firings.
opcode Hold, a, iii
    iRevs, iSeconds, iWander xin
    iFirings = round(iSeconds * giIdleHertz * (giRedLineHertz / giIdleHertz) ^ iRevs)
    kDrift = 1 + poscil:k(iWander, 2 / iSeconds) + poscil:k(iWander / 2, 7 / iSeconds)
    xout Engine(iRevs, 1, kDrift, iSeconds, iFirings)
endop
