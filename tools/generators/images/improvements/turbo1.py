from tuning_parts import TURBO, shop_picture

print(shop_picture(TURBO))
