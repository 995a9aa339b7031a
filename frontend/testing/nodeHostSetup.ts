// Setup of every Node test file: no Node host outlives the test that set it. Imported only after the test, so a
// test file's mocks and page state apply to every module it loads.
import { afterEach } from 'vitest';

afterEach(async () => (await import('./testHost')).endNodeHosts());
