; The idle. The game plays it at full volume and the other engine sounds at half, so it is halved here.
; loop
<CsoundSynthesizer>
<CsInstruments>
#include "engine.orc"

instr 1
    out Hold(0, p3 / 2, 0.015) / 2
endin
</CsInstruments>
<CsScore>
i 1 0 8
</CsScore>
</CsoundSynthesizer>
