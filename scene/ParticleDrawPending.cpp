// Stand-in bodies until the particle effects land: no particle is drawn.
namespace Engine {

class Graphics;
class KelFile;
class KelObject;

void FlushParticleBatch() {}
void DrawObjectParticleEffect(Graphics&, KelFile&, KelObject&) {}

}  // namespace Engine
