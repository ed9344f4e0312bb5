// Planted for the include-direction test: a header in a folder of panelhost/ that no room line
// names.
#pragma once
