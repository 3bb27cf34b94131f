#pragma once

// Qt se plaint d'un XDG_RUNTIME_DIR absent (cas de root) : en fournit un, privé.
// À appeler avant de créer l'application Qt.
void PreparerRepertoireExecution();
