#include "game/drive/vehicle_catalog.h"

namespace game::drive {

const std::array<VehicleLook, kVehicleCount>& vehicle_looks() {
    // Sizes and wheel places are read off the drawings in assets/sprites/carN_body.svg and
    // carN_wheel.svg (100 px a unit, y up from the body's centre); the wheels sit in the drawn
    // arches and reach below the body, so the body rides on them.
    static const std::array<VehicleLook, kVehicleCount> looks = {{
        // the small red delivery van
        {"car0",
         "car0_body",
         "car0_wheel",
         "car0_icon",
         {3.00f, 1.50f},
         0.40f,
         {-0.78f, -0.61f},
         {0.80f, -0.61f}},
        // the blue pickup
        {"car1",
         "car1_body",
         "car1_wheel",
         "car1_icon",
         {3.30f, 1.40f},
         0.44f,
         {-0.91f, -0.54f},
         {0.97f, -0.54f}},
        // the yellow bus
        {"car2",
         "car2_body",
         "car2_wheel",
         "car2_icon",
         {3.60f, 1.68f},
         0.40f,
         {-1.04f, -0.70f},
         {1.06f, -0.70f}},
        // the green jeep
        {"car3",
         "car3_body",
         "car3_wheel",
         "car3_icon",
         {2.80f, 1.54f},
         0.48f,
         {-0.72f, -0.61f},
         {0.72f, -0.61f}},
        // the pink ice-cream van
        {"car4",
         "car4_body",
         "car4_wheel",
         "car4_icon",
         {3.10f, 1.78f},
         0.40f,
         {-0.81f, -0.75f},
         {0.83f, -0.75f}},
        // the red fire truck
        {"car5",
         "car5_body",
         "car5_wheel",
         "car5_icon",
         {3.60f, 1.56f},
         0.42f,
         {-1.02f, -0.64f},
         {1.16f, -0.64f}},
        // the purple monster truck
        {"car6",
         "car6_body",
         "car6_wheel",
         "car6_icon",
         {3.00f, 1.32f},
         0.58f,
         {-0.72f, -0.62f},
         {0.72f, -0.62f}},
        // the orange tractor
        {"car7",
         "car7_body",
         "car7_wheel",
         "car7_icon",
         {2.80f, 1.56f},
         0.50f,
         {-0.68f, -0.62f},
         {0.74f, -0.62f}},
        // the black-and-white taxi
        {"car8",
         "car8_body",
         "car8_wheel",
         "car8_icon",
         {3.00f, 1.34f},
         0.40f,
         {-0.82f, -0.55f},
         {0.84f, -0.55f}},
        // the silver race car
        {"car9",
         "car9_body",
         "car9_wheel",
         "car9_icon",
         {3.40f, 1.20f},
         0.40f,
         {-0.96f, -0.44f},
         {0.96f, -0.44f}},
    }};
    return looks;
}

}  // namespace game::drive
