from tuning_parts import PISTON, shop_picture

print(shop_picture(PISTON))
