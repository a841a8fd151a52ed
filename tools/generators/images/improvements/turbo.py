from tuning_parts import TURBO, kind_icon

print(kind_icon(TURBO))
