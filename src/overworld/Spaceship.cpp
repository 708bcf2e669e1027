// The spaceship that crosses the overworld sky once, unveiling the password behind it.
#include "overworld/Spaceship.h"

#include <SDL/SDL.h>

#include "app/ScreenOps.h"
#include "overworld/SpaceshipFlight.h"

Spaceship::Spaceship()
    : x(spaceshipStartX), y(spaceshipY), image(loadKeyedImage("./graphics/spaceship.png")) {}

Spaceship::~Spaceship() {
    freeImage(image);
}

void Spaceship::update() {
    x = nextSpaceshipX(x);
}

void Spaceship::draw() {
    blitImage(image, nullptr, x, y);
}
