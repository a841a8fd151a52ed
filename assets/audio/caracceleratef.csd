; The rev limiter: the ignition cuts out, the revs sag, and it catches again.
; loop
<CsoundSynthesizer>
<CsInstruments>
#include "engine.orc"

instr 1
    iSeconds = p3 / 2
    iCutHertz = 12.5
    iSag = 1 / 24 ; on average; it leaves a whole 23 firings to each cut

    kPhase phasor iCutHertz
    kSpark = limit(0.9 + 2.5 * cos(2 * $M_PI * (kPhase - 0.15)), 0, 1)
    kDrift = 1 - iSag + iSag * cos(2 * $M_PI * (kPhase - 0.3))
    out Engine(1, kSpark, kDrift, iSeconds, round(iSeconds * giRedLineHertz * (1 - iSag)))
endin
</CsInstruments>
<CsScore>
i 1 0 2.56
</CsScore>
</CsoundSynthesizer>
