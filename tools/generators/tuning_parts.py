"""The seven tuning parts, each drawn once in a 140x100 box, and the two ways the workshop shows them."""

# Shadow, base, light and glint of each material.
RAMPS = {
    "brass": ("clay2", "gold1", "gold2", "gold3"),
    "chrome": ("steel3", "steel4", "steel5", "white"),
    "dark": ("ink", "steel1", "steel2", "steel3"),
    "dusk": ("night4", "dusk1", "dusk2", "dusk3"),
    "gold": ("gold1", "gold2", "gold3", "gold4"),
    "iron": ("steel1", "steel2", "steel3", "steel4"),
    "red": ("red1", "red2", "red3", "dusk4"),
    "sea": ("sea1", "sea2", "sea3", "sea4"),
    "steel": ("steel2", "steel3", "steel4", "steel5"),
    "wood": ("clay1", "clay2", "clay3", "clay4"),
}

DITHERS = """
<pattern id="clay2-half" width="2" height="2" patternUnits="userSpaceOnUse">
  <path class="clay2" d="M0 0h1v1h-1zM1 1h1v1h-1z"/>
</pattern>
<pattern id="night2-half" width="2" height="2" patternUnits="userSpaceOnUse">
  <path class="night2" d="M0 0h1v1h-1zM1 1h1v1h-1z"/>
</pattern>
<pattern id="night3-half" width="2" height="2" patternUnits="userSpaceOnUse">
  <path class="night3" d="M0 0h1v1h-1zM1 1h1v1h-1z"/>
</pattern>
"""

TURBO = """
<defs>
  <g id="turbo-vane">
    <path class="steel4" d="M0 0q-2-11 6-16l5 3q-9 3-11 13z"/>
    <path class="s-white" fill="none" d="M0-3q-1-9 6-13"/>
  </g>
</defs>
<!-- Rusty turbine housing and its flange -->
<rect class="clay2 s-ink" stroke-width="2" paint-order="stroke" x="82" y="82" width="36" height="6"/>
<path class="clay1" d="M82 87h36v1h-36z M117 82h1v6h-1z"/>
<path class="clay3" d="M82 82h35v1h-35z M82 82h1v5h-1z"/>
<rect class="s-ink" fill="url(#wood-upright)" stroke-width="2" paint-order="stroke" x="88" y="60" width="24"
    height="22"/>
<ellipse class="clay2 s-ink" stroke-width="2" paint-order="stroke" cx="100" cy="48" rx="22" ry="28"/>
<ellipse class="clay3" cx="98" cy="45" rx="18" ry="23"/>
<path class="s-clay2" fill="none" d="M104 24q12 20 2 46M98 28q10 18 2 40"/>
<ellipse fill="url(#clay2-half)" cx="106" cy="58" rx="10" ry="13"/>
<path class="s-clay4" fill="none" stroke-width="2" d="M92 26q12-4 20 8"/>
<rect class="s-ink" fill="url(#iron-lying)" stroke-width="2" paint-order="stroke" x="116" y="35" width="12"
    height="26"/>
<rect class="s-ink" fill="url(#steel-lying)" stroke-width="2" paint-order="stroke" x="127" y="31" width="4"
    height="34"/>
<path class="steel5" d="M85 84h3v2h-3z M112 84h3v2h-3z"/>
<rect class="s-ink" fill="url(#brass-lying)" stroke-width="2" paint-order="stroke" x="78" y="34" width="12"
    height="30"/>

<!-- Compressor scroll -->
<rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="50" y="9" width="42"
    height="21"/>
<rect class="s-ink" fill="url(#sea-lying)" stroke-width="2" paint-order="stroke" x="82" y="7" width="14"
    height="25"/>
<rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="86" y="6" width="3"
    height="27"/>
<circle class="steel3 s-ink" stroke-width="2" paint-order="stroke" cx="50" cy="52" r="39"/>
<circle class="steel4" cx="48" cy="50" r="36"/>
<circle class="steel5" cx="47" cy="48" r="33"/>
<rect fill="url(#chrome-lying)" x="50" y="9" width="28" height="14"/>
<path class="steel5" d="M22 30q8-20 30-21v12z"/>
<path class="s-ink" fill="none" d="M19 29q10-20 33-20.5"/>
<path class="s-white" fill="none" stroke-width="4" d="M19 50q1-28 31-35h14"/>
<path class="s-paint4" fill="none" stroke-width="2" d="M26 74q16 12 36 4"/>
<path class="s-steel2" fill="none" stroke-width="2" d="M84 44q6 32-24 43"/>
<circle class="steel3" cx="50" cy="54" r="26"/>
<circle class="ink" cx="49" cy="53" r="23"/>
<circle class="paint4" cx="49" cy="53" r="22"/>
<circle class="steel4" cx="50" cy="54" r="20"/>
<circle class="ink" cx="49" cy="53" r="18"/>

<!-- Impeller -->
<g transform="translate(49 53)">
  <use href="#turbo-vane" x="0" y="0"/>
  <use href="#turbo-vane" transform="rotate(45)"/>
  <use href="#turbo-vane" transform="rotate(90)"/>
  <use href="#turbo-vane" transform="rotate(135)"/>
  <use href="#turbo-vane" transform="rotate(180)"/>
  <use href="#turbo-vane" transform="rotate(225)"/>
  <use href="#turbo-vane" transform="rotate(270)"/>
  <use href="#turbo-vane" transform="rotate(315)"/>
  <circle class="gold2 s-ink" stroke-width="2" paint-order="stroke" cx="0" cy="0" r="4"/>
  <rect class="gold4" x="-2" y="-2" width="2" height="2"/>
</g>
<path class="steel1" d="M21 55h3v3h-3z M48 80h3v3h-3z M74 56h3v3h-3z M33 29h3v3h-3z M64 30h3v3h-3z"/>

<!-- Wastegate -->
<path class="s-ink" fill="none" stroke-width="4" d="M86 74h24"/>
<path class="s-steel3" fill="none" stroke-width="2" d="M86 74h24"/>
<path class="s-steel4" fill="none" transform="translate(-0.2 -0.2)" d="M86 74h24"/>
<path class="s-steel5" fill="none" transform="translate(-0.4 -0.4)" d="M86 74h24"/>
<rect class="s-ink" fill="url(#gold-upright)" stroke-width="2" paint-order="stroke" x="70" y="68" width="16"
    height="20"/>
<rect class="s-ink" fill="url(#gold-lying)" stroke-width="2" paint-order="stroke" x="67" y="76" width="22"
    height="3"/>
<path class="s-ink" fill="none" stroke-width="5" d="M78 89q-2 8-18 5"/>
<path class="s-red1" fill="none" stroke-width="3" d="M78 89q-2 8-18 5"/>
<path class="s-red2" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M78 89q-2 8-18 5"/>
<path class="s-red3" fill="none" transform="translate(-0.5 -0.5)" d="M78 89q-2 8-18 5"/>
"""

NOS = """
<defs>
  <g id="nos-bottle">
    <rect class="s-ink" fill="url(#brass-upright)" stroke-width="2" paint-order="stroke" x="12" y="8" width="10"
        height="12"/>
    <rect class="s-ink" fill="url(#dark-upright)" stroke-width="2" paint-order="stroke" x="8" y="2" width="18"
        height="5"/>
    <rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="22" y="10" width="7"
        height="5"/>
    <path class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" d="M0 36q0-14 12-18h10q12 4
        12 18v50q0 4-4 4h-26q-4 0-4-4z"/>
    <rect fill="url(#gold-upright)" x="0" y="44" width="34" height="24"/>
    <path class="red2" d="M0 44h34v2h-34z M0 66h34v2h-34z"/>
    <path class="red1" d="M17 47q1 4 6 7l1-3q5 13-7 14q-11-1-7-11l2 3q0-6 5-10z"/>
    <path class="gold4" d="M17 56q6 7 0 8q-6-1 0-8z"/>
    <rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="-1" y="35" width="36"
        height="3"/>
    <rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="-1" y="76" width="36"
        height="3"/>
    <path class="steel1 s-ink" stroke-width="2" paint-order="stroke" d="M25 34h4v5h-4z M25 75h4v5h-4z"/>
    <rect class="white" x="6" y="27" width="2" height="5"/>
    <rect class="ink" opacity=".3" x="0" y="86" width="34" height="3"/>
  </g>
</defs>
<!-- Braided line and gauge -->
<path class="s-ink" fill="none" stroke-width="7" d="M98 16q30-2 26 30t-4 40"/>
<path class="s-steel2" fill="none" stroke-width="5" d="M98 16q30-2 26 30t-4 40"/>
<path class="s-steel3" fill="none" stroke-width="4" transform="translate(-0.5 -0.5)" d="M98 16q30-2 26 30t-4
    40"/>
<path class="s-steel4" fill="none" stroke-width="2" transform="translate(-0.9 -0.9)" d="M98 16q30-2 26 30t-4
    40"/>
<path class="s-steel2" fill="none" stroke-width="4" stroke-dasharray="1,2" d="M98 16q30-2 26 30t-4 40"/>
<rect class="s-ink" fill="url(#red-upright)" stroke-width="2" paint-order="stroke" x="116" y="80" width="9"
    height="7"/>
<rect class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" x="117" y="87" width="7"
    height="6"/>
<path class="s-ink" fill="none" stroke-width="5" d="M22 17h22"/>
<path class="s-clay2" fill="none" stroke-width="3" d="M22 17h22"/>
<path class="s-gold1" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M22 17h22"/>
<path class="s-gold2" fill="none" transform="translate(-0.5 -0.5)" d="M22 17h22"/>
<circle class="steel4 s-ink" stroke-width="2" paint-order="stroke" cx="18" cy="18" r="11"/>
<circle class="white" cx="18" cy="18" r="8"/>
<path class="s-green3" fill="none" stroke-width="2" d="M12 19a6 6 0 0 1 6-7"/>
<path class="s-red3" fill="none" stroke-width="2" d="M20 12l4 5"/>
<path class="s-ink" fill="none" d="M18 19l4-6"/>

<!-- Twin bottles -->
<use href="#nos-bottle" x="29" y="5"/>
<use href="#nos-bottle" x="70" y="5"/>
<rect class="steel2 s-ink" stroke-width="2" paint-order="stroke" x="24" y="92" width="85" height="4"/>
<path class="steel1" d="M24 95h85v1h-85z M108 92h1v4h-1z"/>
<path class="steel3" d="M24 92h84v1h-84z M24 92h1v3h-1z"/>
"""

EXHAUST = """
<defs>
  <g id="exhaust-tip">
    <rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="0" y="0" width="26"
        height="17"/>
    <rect fill="url(#gold-lying)" x="9" y="0" width="4" height="17"/>
    <rect fill="url(#dusk-lying)" x="13" y="0" width="5" height="17"/>
    <rect fill="url(#sea-lying)" x="18" y="0" width="8" height="17"/>
    <ellipse class="sea4 s-ink" stroke-width="2" paint-order="stroke" cx="27" cy="8.5" rx="5" ry="9"/>
    <ellipse class="ink" cx="27.5" cy="8.5" rx="3.5" ry="7"/>
    <rect class="steel2" x="28" y="11" width="2" height="3"/>
  </g>
</defs>
<!-- Pipe and hangers -->
<path class="s-ink" fill="none" stroke-width="14" d="M10 22h8q10 0 10 14v6q0 12 14 12"/>
<path class="s-steel2" fill="none" stroke-width="12" d="M10 22h8q10 0 10 14v6q0 12 14 12"/>
<path class="s-steel3" fill="none" stroke-width="9" transform="translate(-1.2 -1.2)" d="M10 22h8q10 0 10 14v6q0
    12 14 12"/>
<path class="s-steel4" fill="none" stroke-width="5" transform="translate(-2.2 -2.2)" d="M10 22h8q10 0 10 14v6q0
    12 14 12"/>
<path class="s-steel5" fill="none" stroke-width="2" transform="translate(-2.9 -2.9)" d="M10 22h8q10 0 10 14v6q0
    12 14 12"/>
<rect class="s-ink" fill="url(#brass-upright)" stroke-width="2" paint-order="stroke" x="6" y="11" width="5"
    height="22"/>
<path class="s-ink" fill="none" stroke-width="5" d="M54 34v-12h8M88 34v-12h8"/>
<path class="s-steel1" fill="none" stroke-width="3" d="M54 34v-12h8M88 34v-12h8"/>
<path class="s-steel2" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M54 34v-12h8M88
    34v-12h8"/>
<path class="s-steel3" fill="none" transform="translate(-0.5 -0.5)" d="M54 34v-12h8M88 34v-12h8"/>
<rect class="s-ink" fill="url(#red-upright)" stroke-width="2" paint-order="stroke" x="60" y="16" width="7"
    height="12"/>
<rect class="s-ink" fill="url(#red-upright)" stroke-width="2" paint-order="stroke" x="94" y="16" width="7"
    height="12"/>

<!-- Silencer -->
<path class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" d="M46 31h50q8 0 8 24t-8
    24h-50q-9 0-9-24t9-24z"/>
<path class="s-steel2" fill="none" d="M49 31q-7 24 0 48M93 31q-7 24 0 48"/>
<path class="s-white" fill="none" d="M50 31q-7 24 0 48"/>
<path class="s-steel1" fill="none" stroke-dasharray="1,4" d="M53 33q-7 22 0 44M90 33q-7 22 0 44"/>
<rect class="red2 s-ink" stroke-width="2" paint-order="stroke" x="58" y="50" width="24" height="12"/>
<path class="red1" d="M58 61h24v1h-24z M81 50h1v12h-1z"/>
<path class="red3" d="M58 50h23v1h-23z M58 50h1v11h-1z"/>
<path class="gold3" d="M62 58l8-6v3h9l-9 5v-3z"/>
<path class="white" opacity=".4" d="M72 32h6l-5 16h-6z"/>

<!-- Heat-blued twin tips -->
<use href="#exhaust-tip" x="101" y="35"/>
<use href="#exhaust-tip" x="101" y="58"/>
"""

ECU = """
<!-- Loom -->
<path class="s-ink" fill="none" stroke-width="5" d="M42 76q0 18-30 14"/>
<path class="s-red1" fill="none" stroke-width="3" d="M42 76q0 18-30 14"/>
<path class="s-red2" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M42 76q0 18-30 14"/>
<path class="s-red3" fill="none" transform="translate(-0.5 -0.5)" d="M42 76q0 18-30 14"/>
<path class="s-ink" fill="none" stroke-width="5" d="M50 76q2 22-34 19"/>
<path class="s-gold1" fill="none" stroke-width="3" d="M50 76q2 22-34 19"/>
<path class="s-gold2" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M50 76q2 22-34 19"/>
<path class="s-gold3" fill="none" transform="translate(-0.5 -0.5)" d="M50 76q2 22-34 19"/>
<path class="s-ink" fill="none" stroke-width="5" d="M90 76q0 20 36 18"/>
<path class="s-sea1" fill="none" stroke-width="3" d="M90 76q0 20 36 18"/>
<path class="s-sea2" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M90 76q0 20 36 18"/>
<path class="s-sea3" fill="none" transform="translate(-0.5 -0.5)" d="M90 76q0 20 36 18"/>
<path class="s-ink" fill="none" stroke-width="5" d="M98 76q0 14 32 12"/>
<path class="s-green1" fill="none" stroke-width="3" d="M98 76q0 14 32 12"/>
<path class="s-green2" fill="none" stroke-width="2" transform="translate(-0.3 -0.3)" d="M98 76q0 14 32 12"/>
<path class="s-green3" fill="none" transform="translate(-0.5 -0.5)" d="M98 76q0 14 32 12"/>

<!-- Finned case -->
<rect class="steel3 s-ink" stroke-width="2" paint-order="stroke" x="8" y="34" width="124" height="22"/>
<path class="steel2" d="M8 55h124v1h-124z M131 34h1v22h-1z"/>
<path class="steel4" d="M8 34h123v1h-123z M8 34h1v21h-1z"/>
<circle class="ink" cx="14" cy="45" r="3"/>
<circle class="ink" cx="126" cy="45" r="3"/>
<path class="steel5 s-ink" stroke-width="2" paint-order="stroke" d="M28 7h84l8 9h-100z"/>
<path class="s-steel3" fill="none" stroke-width="7" stroke-dasharray="2,4" d="M31 12h80"/>
<rect class="steel3 s-ink" stroke-width="2" paint-order="stroke" x="20" y="16" width="100" height="54"/>
<path class="steel2" d="M20 69h100v1h-100z M119 16h1v54h-1z"/>
<path class="steel4" d="M20 16h99v1h-99z M20 16h1v53h-1z"/>
<rect class="white" x="20" y="16" width="99" height="1"/>
<rect class="steel4" x="22" y="18" width="96" height="3"/>
<rect class="steel2" x="21" y="65" width="98" height="4"/>
<path class="paint4 s-ink" stroke-width="2" paint-order="stroke" d="M24 21h2v2h-2z M114 21h2v2h-2z M24
    62h2v2h-2z M114 62h2v2h-2z"/>

<!-- Circuit board -->
<rect class="green2 s-ink" stroke-width="2" paint-order="stroke" x="31" y="22" width="78" height="41"/>
<path class="green1" d="M31 62h78v1h-78z M108 22h1v41h-1z"/>
<path class="green3" d="M31 22h77v1h-77z M31 22h1v40h-1z"/>
<path class="s-green4" fill="none" d="M33 28.500h12l6 6h4M33 42.500h22M33 56.500h12l6-6h4M85 34.500h6l6-6h10M85
    42.500h22M85 50.500h6l6 6h10"/>
<path class="s-gold3" fill="none" stroke-width="34" stroke-dasharray="2,2" d="M57 42.500h27"/>
<path class="s-gold3" fill="none" stroke-width="38" stroke-dasharray="2,2" d="M70 32v22"/>
<rect class="steel1 s-ink" stroke-width="2" paint-order="stroke" x="54" y="29" width="32" height="27"/>
<path class="ink" d="M54 55h32v1h-32z M85 29h1v27h-1z"/>
<path class="steel2" d="M54 29h31v1h-31z M54 29h1v26h-1z"/>
<path class="gold3" d="M72 33l-9 11h6l-2 9 10-12h-6l3-8z"/>
<rect class="steel4" x="56" y="31" width="2" height="2"/>
<rect class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" x="36" y="32" width="5"
    height="7"/>
<rect class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" x="44" y="45" width="4"
    height="6"/>
<rect class="s-ink" fill="url(#gold-lying)" stroke-width="2" paint-order="stroke" x="96" y="46" width="9"
    height="4"/>
<circle class="red3 s-ink" stroke-width="2" paint-order="stroke" cx="101" cy="35" r="3"/>
<rect class="white" x="99" y="33" width="2" height="2"/>
<path class="white" opacity=".15" d="M60 22h14l-26 41h-14z"/>

<!-- Plugs -->
<rect class="steel1 s-ink" stroke-width="2" paint-order="stroke" x="34" y="69" width="26" height="12"/>
<path class="ink" d="M34 80h26v1h-26z M59 69h1v12h-1z"/>
<path class="steel2" d="M34 69h25v1h-25z M34 69h1v11h-1z"/>
<rect class="steel1 s-ink" stroke-width="2" paint-order="stroke" x="80" y="69" width="26" height="12"/>
<path class="ink" d="M80 80h26v1h-26z M105 69h1v12h-1z"/>
<path class="steel2" d="M80 69h25v1h-25z M80 69h1v11h-1z"/>
<path class="s-gold2" fill="none" stroke-width="4" stroke-dasharray="2,2" d="M38 74h19M84 74h19"/>
"""

FILTER = """
<!-- Elbow and clamp -->
<path class="s-ink" fill="none" stroke-width="24" d="M96 46h6q18 0 18 20v20"/>
<path class="s-steel3" fill="none" stroke-width="22" d="M96 46h6q18 0 18 20v20"/>
<path class="s-steel4" fill="none" stroke-width="16" transform="translate(-2.2 -2.2)" d="M96 46h6q18 0 18
    20v20"/>
<path class="s-steel5" fill="none" stroke-width="9" transform="translate(-4 -4)" d="M96 46h6q18 0 18 20v20"/>
<path class="s-white" fill="none" stroke-width="3" transform="translate(-5.3 -5.3)" d="M96 46h6q18 0 18 20v20"/>
<rect class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" x="106" y="80" width="28"
    height="12"/>
<rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="105" y="84" width="30"
    height="3"/>
<rect class="s-ink" fill="url(#dark-lying)" stroke-width="2" paint-order="stroke" x="88" y="27" width="16"
    height="38"/>
<rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="96" y="25" width="4"
    height="42"/>
<rect class="gold2 s-ink" stroke-width="2" paint-order="stroke" x="94" y="20" width="8" height="5"/>
<path class="gold1" d="M94 24h8v1h-8z M101 20h1v5h-1z"/>
<path class="gold3" d="M94 20h7v1h-7z M94 20h1v4h-1z"/>

<!-- Pleated cone -->
<path class="s-ink" fill="url(#red-lying)" stroke-width="2" paint-order="stroke" d="M20 24l62-14v72l-62-14z"/>
<path class="s-red1" fill="none" d="M20 27L82 16 M20 31L82 21 M20 34L82 27 M20 38L82 32 M20 41L82 38 M20 44L82
    43 M20 48L82 49 M20 51L82 54 M20 55L82 60 M20 58L82 66 M20 61L82 71 M20 65L82 77"/>
<path class="s-clay1" fill="none" opacity=".35" d="M34 21q7 25 0 50M48 18q8 28 0 56M62 15q9 31 0 62"/>
<path class="ink" opacity=".25" d="M20 62l62 10v10l-62-14z"/>
<path class="s-ink" fill="url(#dark-lying)" stroke-width="2" paint-order="stroke" d="M79 9h7q9 37 0 74h-7q8-37
    0-74z"/>

<!-- Chrome end cap -->
<ellipse class="steel2 s-ink" stroke-width="2" paint-order="stroke" cx="21" cy="46" rx="11" ry="24"/>
<ellipse class="steel5 s-ink" stroke-width="2" paint-order="stroke" cx="18" cy="46" rx="10" ry="23"/>
<ellipse class="steel3" cx="18" cy="46" rx="6" ry="16"/>
<ellipse class="steel4" cx="19" cy="49" rx="4" ry="12"/>
<path class="s-white" fill="none" stroke-width="2" d="M11 46q0-16 6-20"/>
<ellipse class="gold2 s-ink" stroke-width="2" paint-order="stroke" cx="18" cy="46" rx="2" ry="4"/>
"""

PISTON = """
<defs>
  <g id="piston">
    <path class="s-ink" fill="url(#steel-upright)" stroke-width="2" paint-order="stroke" d="M-7 10h14l-2 26q10 4
        11 14h-32q1-10 11-14z"/>
    <rect class="steel2" x="-2" y="20" width="4" height="16"/>
    <circle class="steel4 s-ink" stroke-width="2" paint-order="stroke" cx="0" cy="50" r="14"/>
    <path class="s-paint4" fill="none" stroke-width="2" d="M-12 48q2-9 10-10"/>
    <circle class="gold2 s-ink" stroke-width="2" paint-order="stroke" cx="0" cy="50" r="9"/>
    <circle class="ink" cx="0" cy="50" r="7"/>
    <path class="ink" d="M-15 50h6v1h-6z M9 50h6v1h-6z"/>
    <rect class="s-ink" fill="url(#gold-upright)" stroke-width="2" paint-order="stroke" x="-17" y="45" width="4"
        height="12"/>
    <rect class="s-ink" fill="url(#gold-upright)" stroke-width="2" paint-order="stroke" x="13" y="45" width="4"
        height="12"/>
    <path class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke"
        d="M-22-16h44v36h-9q-13-9-26 0h-9z"/>
    <path class="s-ink" fill="none" d="M-22-10q22 5 44 0M-22-6q22 5 44 0"/>
    <path class="s-gold2" fill="none" stroke-width="2" d="M-22-2q22 5 44 0"/>
    <ellipse class="paint4 s-ink" stroke-width="2" paint-order="stroke" cx="0" cy="-17" rx="22" ry="4"/>
    <ellipse class="steel4" cx="1" cy="-17" rx="13" ry="2"/>
    <circle class="steel2 s-ink" stroke-width="2" paint-order="stroke" cx="0" cy="8" r="5"/>
    <circle class="gold3" cx="0" cy="8" r="3.5"/>
    <circle class="ink" cx="0" cy="8" r="2"/>
  </g>
</defs>
<!-- A pair of forged pistons -->
<use href="#piston" transform="translate(104 32) rotate(18)"/>
<use href="#piston" transform="translate(36 32) rotate(-18)"/>
"""

INTERCOOLER = """
<defs>
  <pattern id="intercooler-fins" width="4" height="7" patternUnits="userSpaceOnUse">
    <rect class="steel1" x="0" y="0" width="4" height="7"/>
    <path class="s-steel4" fill="none" d="M0 7l2-4 2 4"/>
    <rect class="steel5" x="0" y="0" width="4" height="2"/>
    <rect class="paint4" x="0" y="0" width="4" height="1"/>
    <rect class="steel3" x="0" y="2" width="4" height="1"/>
  </pattern>
</defs>
<!-- Pipes and couplers -->
<path class="s-ink" fill="none" stroke-width="15" d="M26 58q-14 0-14 16v10M114 58q14 0 14 16v10"/>
<path class="s-steel3" fill="none" stroke-width="13" d="M26 58q-14 0-14 16v10M114 58q14 0 14 16v10"/>
<path class="s-steel4" fill="none" stroke-width="9" transform="translate(-1.3 -1.3)" d="M26 58q-14 0-14
    16v10M114 58q14 0 14 16v10"/>
<path class="s-steel5" fill="none" stroke-width="5" transform="translate(-2.3 -2.3)" d="M26 58q-14 0-14
    16v10M114 58q14 0 14 16v10"/>
<path class="s-white" fill="none" stroke-width="2" transform="translate(-3.1 -3.1)" d="M26 58q-14 0-14 16v10M114
    58q14 0 14 16v10"/>
<rect class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" x="3" y="77" width="18"
    height="14"/>
<rect class="s-ink" fill="url(#sea-upright)" stroke-width="2" paint-order="stroke" x="119" y="77" width="18"
    height="14"/>
<rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="2" y="80" width="20"
    height="2"/>
<rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="2" y="87" width="20"
    height="2"/>
<rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="118" y="80" width="20"
    height="2"/>
<rect class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" x="118" y="87" width="20"
    height="2"/>

<!-- End tanks and core -->
<rect class="steel3 s-ink" stroke-width="2" paint-order="stroke" x="42" y="9" width="10" height="9"/>
<path class="steel2" d="M42 17h10v1h-10z M51 9h1v9h-1z"/>
<path class="steel4" d="M42 9h9v1h-9z M42 9h1v8h-1z"/>
<rect class="steel3 s-ink" stroke-width="2" paint-order="stroke" x="88" y="9" width="10" height="9"/>
<path class="steel2" d="M88 17h10v1h-10z M97 9h1v9h-1z"/>
<path class="steel4" d="M88 9h9v1h-9z M88 9h1v8h-1z"/>
<circle class="ink" cx="47" cy="13" r="2"/>
<circle class="ink" cx="93" cy="13" r="2"/>
<path class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" d="M32 18l-14 12v34l14
    12z"/>
<path class="s-ink" fill="url(#chrome-upright)" stroke-width="2" paint-order="stroke" d="M108 18l14 12v34l-14
    12z"/>
<rect class="s-ink" fill="url(#intercooler-fins)" stroke-width="2" paint-order="stroke" x="32" y="19" width="76"
    height="56"/>
<path class="white" opacity=".22" d="M60 19h18l-26 56h-18zM84 19h5l-26 56h-5z"/>
<rect class="ink" opacity=".25" x="32" y="62" width="76" height="13"/>
<rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="31" y="16" width="78"
    height="4"/>
<rect class="s-ink" fill="url(#chrome-lying)" stroke-width="2" paint-order="stroke" x="31" y="74" width="78"
    height="4"/>
<path class="s-white" fill="none" stroke-width="2" stroke-dasharray="1,1" d="M31 20v54M109 20v54"/>

<!-- Frost emblem -->
<circle class="sea1 s-ink" stroke-width="2" paint-order="stroke" cx="70" cy="47" r="14"/>
<path class="s-sea3" fill="none" d="M57 47a13 13 0 0 1 26 0a13 13 0 0 1-26 0"/>
<path class="s-sea4" fill="none" stroke-width="2" d="M70 37v20M61 42l18 10M61 52l18-10"/>
<path class="s-white" fill="none" d="M66 38l4 4 4-4M66 56l4-4 4 4"/>
"""

BADGE = """
<path class="ink" d="M10 2h100l8 8v90l-8 8h-100l-8-8v-90z"/>
<path class="steel2" d="M11 4h98l7 7v88l-7 7h-98l-7-7v-88z"/>
<path class="steel5" d="M11 4h98l4 4-105 94-4-3v-88z"/>
<path class="night1" d="M12 7h96l5 5v86l-5 5h-96l-5-5v-86z"/>
<ellipse fill="url(#night2-half)" cx="60" cy="54" rx="52" ry="47"/>
<ellipse class="night2" cx="60" cy="54" rx="46" ry="42"/>
<ellipse fill="url(#night3-half)" cx="60" cy="54" rx="41" ry="37"/>
<ellipse class="night3" cx="60" cy="54" rx="34" ry="31"/>
<rect class="gold2" x="30" y="97" width="60" height="3"/>
<rect class="gold4" x="30" y="97" width="60" height="1"/>
<path class="steel4 s-ink" stroke-width="2" paint-order="stroke" d="M12 12h3v3h-3z M105 12h3v3h-3z M12
    95h3v3h-3z M105 95h3v3h-3z"/>
"""


def _cylinder_patterns():
    """Fills that shade any shape as a cylinder of a material: "gold-lying", "gold-upright"."""
    for name, (shadow, base, light, glint) in RAMPS.items():
        bands = ((base, 0, 1), (light, 0, 0.5), (glint, 0.14, 0.16), (shadow, 0.72, 0.2))
        for pose, place in (("lying", 'y="{}" width="1" height="{}"'), ("upright", 'x="{}" width="{}" height="1"')):
            yield f'<pattern id="{name}-{pose}" width="1" height="1" patternContentUnits="objectBoundingBox">'
            yield from (f'<rect class="{colour}" {place.format(start, size)}/>' for colour, start, size in bands)
            yield "</pattern>"


def _picture(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
        ' shape-rendering="crispEdges" font-family="Press Start 2P" text-rendering="optimizeSpeed">'
        f'<defs>{"".join(_cylinder_patterns())}{DITHERS}</defs>{body}</svg>'
    )


def shop_picture(part):
    """The part alone, at full size."""
    return _picture(140, 100, part)


def kind_icon(part):
    """The part at three quarters of its size, on a badge plate."""
    return _picture(120, 110, f'{BADGE}<g transform="translate(8 16) scale(0.75)">{part}</g>')
