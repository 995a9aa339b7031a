// A test's waitFor waits for the state a user waits for; on a loaded two-core machine the page's work can take
// seconds to get there, so the bound is wider than the library's one second. Only page tests load the library.
if (typeof document !== 'undefined') {
  const { configure } = await import('@testing-library/dom');
  configure({ asyncUtilTimeout: 5000 });
}

export {};
