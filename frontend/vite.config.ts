import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

export default defineConfig({
  plugins: [react()],
  base: '/',
  build: { outDir: 'dist', emptyOutDir: true, assetsInlineLimit: 0 },
  test: {
    // Key derivation (310,000 PBKDF2 rounds) and real SQLite make some tests slow on a loaded machine.
    testTimeout: 30_000,
    include: ['**/*.test.{ts,tsx}'],
    setupFiles: ['testing/nodeHostSetup.ts', 'testing/waitSetup.ts'],
    exclude: ['node_modules/**', 'dist/**', '**/*.browser.test.ts'],
  },
});
