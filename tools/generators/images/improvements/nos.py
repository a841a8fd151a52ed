from tuning_parts import NOS, kind_icon

print(kind_icon(NOS))
